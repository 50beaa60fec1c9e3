#!/usr/bin/env python3
"""The page's canvas at a phone's pixel ratio of 3: drawn over its whole area and tapped where
it is aimed, with SDL's software renderer (?renderer=software, one drawn pixel per CSS pixel)
and with WebGL held at a lower step of the drawing-resolution ladder (?resolution=0.5).

    python3 tests/browser/canvas_test.py build-web/game
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402
from page_test import Page, check, serve  # noqa: E402


def canvas_ratio(page):
    """Drawable pixels per CSS pixel, as the canvas holds them now."""
    return page.b.evaluate("Module.canvas.width / Module.canvas.getBoundingClientRect().width")


def quadrant_colours(shot, right, bottom):
    """Distinct colours sampled in one quarter of the screenshot (device pixels)."""
    xs = range(shot.width // 2 if right else 0, shot.width if right else shot.width // 2, 23)
    ys = range(shot.height // 2 if bottom else 0, shot.height if bottom else shot.height // 2, 29)
    return {shot.pixel(x, y) for x in xs for y in ys}


def check_canvas(base, query, expected_ratio, what, shots):
    browser = Browser(scale=3.0)
    try:
        page = Page(browser, base)
        page.open(query)
        play = page.wait_buttons("PlayBtn", 30, f"{what}: home screen")[0]
        browser.pump(1.0)  # the home screen's entrance tweens settle
        ratio = canvas_ratio(page)
        check(abs(ratio - expected_ratio) < 0.01, f"{what}: {ratio:.2f} drawn pixels a CSS pixel")
        shot = page.screenshot(os.path.join(shots, f"canvas_{what.split()[0]}.png") if shots else None)
        # The old fault drew the picture into the top-left third: the other quarters were blank.
        for right, bottom in ((True, False), (False, True), (True, True)):
            colours = quadrant_colours(shot, right, bottom)
            check(len(colours) > 8, f"{what}: the {'bottom' if bottom else 'top'}-{'right' if right else 'left'} "
                                    f"quarter is drawn ({len(colours)} colours)")
        # The Play button, found in the screenshot where the probe says it is (in CSS pixels,
        # scaled to the screenshot's device pixels), is the button's green.
        around = [shot.pixel(round((play["css_x"] + dx) * browser.scale), round((play["css_y"] + dy) * browser.scale))
                  for dx in range(-40, 41, 4) for dy in range(-12, 13, 4)]
        green = sum(1 for r, g, b in around if g > r + 40 and g > b + 40)
        check(green * 2 > len(around), f"{what}: Play drawn where the game places it ({green} of {len(around)})")
        mark = len(browser.console)
        page.tap_button(play)
        browser.wait_for_console("player card enable", timeout=90, start=mark)
        check(not page.buttons("PlayBtn", tappable_only=False), f"{what}: a tap on Play started the battle")
        check(not browser.exceptions, f"{what}: no script errors")
    except Exception:
        print("--- console (last 30 lines) ---")
        print("\n".join(browser.console[-30:]))
        raise
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_dir")
    parser.add_argument("--screenshots")
    args, _ = parser.parse_known_args()
    server, base = serve(args.page_dir)
    try:
        check_canvas(base, "?renderer=software", 1.0, "software renderer at x3", args.screenshots)
        check_canvas(base, "?resolution=0.5", 1.5, "WebGL at half the device pixels", args.screenshots)
    finally:
        server.shutdown()
    print("canvas test passed")


if __name__ == "__main__":
    main()
