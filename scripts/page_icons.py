#!/usr/bin/env python3
"""Draws the browser page's icons: two towers of weapon boxes, the player's blue and the
enemy's red, with a gold spark between them, on the page's dark blue. The picture fills the
square and keeps its figure inside the middle circle a phone may cut it to (a maskable icon).

    python3 scripts/page_icons.py OUT_DIR

writes icon-192.png, icon-512.png and favicon.ico (a 32 px picture) into OUT_DIR. Standard
library only: the PNG is written by hand, four samples a pixel for smooth edges."""

import os
import struct
import sys
import zlib

BACKGROUND = (16, 21, 34)
PLAYER, PLAYER_DARK = (30, 84, 196), (16, 46, 112)
ENEMY, ENEMY_DARK = (240, 96, 72), (176, 54, 34)
GOLD = (255, 200, 60)
GROUND = (42, 51, 80)


def shapes():
    """The figure in unit square coordinates (0..1, y down), drawn in order."""
    out = [("rect", (0.10, 0.74, 0.90, 0.79), GROUND)]
    box_w, box_h, gap = 0.17, 0.13, 0.012
    for floors, left, face, edge in ((4, 0.16, PLAYER, PLAYER_DARK), (3, 0.67, ENEMY, ENEMY_DARK)):
        for i in range(floors):
            bottom = 0.74 - i * (box_h + gap)
            out.append(("rect", (left, bottom - box_h, left + box_w, bottom), edge))
            inset = 0.018
            out.append(("rect", (left + inset, bottom - box_h + inset, left + box_w - inset, bottom - inset), face))
    # The spark between the towers: a four-pointed star.
    out.append(("star", (0.5, 0.40, 0.15, 0.045), GOLD))
    return out


def inside(shape, x, y):
    kind, p, _ = shape
    if kind == "rect":
        return p[0] <= x <= p[2] and p[1] <= y <= p[3]
    cx, cy, outer, waist = p
    dx, dy = abs(x - cx), abs(y - cy)
    # Each point is a thin diamond along an axis.
    return dx / outer + dy / waist <= 1 or dy / outer + dx / waist <= 1


def draw(size):
    figure = shapes()
    rows = []
    samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            acc = [0, 0, 0]
            for sx, sy in samples:
                x, y = (px + sx) / size, (py + sy) / size
                colour = BACKGROUND
                for shape in figure:
                    if inside(shape, x, y):
                        colour = shape[2]
                for i in range(3):
                    acc[i] += colour[i]
            row.extend(round(c / len(samples)) for c in acc)
        rows.append(bytes(row))
    return rows


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    pixels = zlib.compress(b"".join(draw(size)), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def ico(picture, size):
    """An icon file holding one PNG picture, as browsers read it."""
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(picture), 6 + 16)
    return struct.pack("<HHH", 0, 1, 1) + entry + picture


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for size in (192, 512):
        with open(os.path.join(out_dir, f"icon-{size}.png"), "wb") as f:
            f.write(png(size))
    with open(os.path.join(out_dir, "favicon.ico"), "wb") as f:
        f.write(ico(png(32), 32))
    return 0


if __name__ == "__main__":
    sys.exit(main())
