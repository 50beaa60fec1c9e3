#!/usr/bin/env python3
"""Proves that the build itself keeps the game's layers: a file of a game folder, compiled
with the flags its own library compiles with, finds the headers of every lower row and none
of its own row or above, however the include is spelt.

    scripts/check_layer_roots.py --compile-commands build/compile_commands.json
        [--layers cmake/game_layers.txt] [--src src] [--also FROM:TO/HEADER ...] [--jobs N]

For each game folder it takes the compile command of one of its library's sources
(CMakeFiles/stackfire_<folder>.dir/) from the build's compile_commands.json and compiles, in
place of that source, a one-line probe file kept in a folder of the same name:
  - `#include <lower/first.h>` for each folder of a lower row must compile (so the probe's
    command line works and a refusal below means something);
  - `#include <other/first.h>` and `#include "other/first.h"` for each folder of its own row
    or above must fail, and fail because the header is not found.
`--also towers:units/robots.h` adds a header to refuse beyond each folder's first one.
Prints one line per fault and exits 1 if there is any.
"""

import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def read_rows(layers_file):
    """The game's folders by row, top row first."""
    rows = []
    with open(layers_file, encoding="utf-8") as f:
        for line in f:
            folders = line.split("#", 1)[0].split()
            if folders:
                rows.append(folders)
    if not rows:
        raise SystemExit(f"{layers_file}: no game folders")
    return rows


def first_header(src, folder):
    headers = sorted(name for name in os.listdir(os.path.join(src, folder)) if name.endswith(".h"))
    return f"{folder}/{headers[0]}" if headers else None


def probe_command(entries, src, folder):
    """The arguments (without source and output) that compile a source of stackfire_<folder>,
    and the directory they run in; None if the build has no such source. A batched (unity)
    build compiles the folder's sources through generated files under the library's own
    object folder, with the same flags."""
    marker = f"CMakeFiles/stackfire_{folder}.dir/"
    folder_dir = os.path.join(src, folder) + os.sep
    for entry in entries:
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        args = entry.get("arguments") or shlex.split(entry["command"])
        own_source = source.startswith(folder_dir) or f"{marker}Unity{os.sep}" in source
        if not own_source or not any(marker in arg for arg in args):
            continue
        kept = []
        skip = False
        for arg in args:
            if skip:
                skip = False
            elif arg in ("-o", "-MT", "-MF", "-MQ"):
                skip = True
            elif arg in ("-c", "-MD", "-MMD") or os.path.normpath(os.path.join(entry["directory"], arg)) == source:
                continue
            else:
                kept.append(arg)
        return kept, entry["directory"]
    return None


def compile_probe(command, directory, probe_dir, folder, line):
    """Compiles a file <probe_dir>/<folder>/<name>.cpp holding `line`; (ok, diagnostics)."""
    os.makedirs(os.path.join(probe_dir, folder), exist_ok=True)
    fd, path = tempfile.mkstemp(suffix=".cpp", prefix="layer_probe_", dir=os.path.join(probe_dir, folder))
    with os.fdopen(fd, "w") as f:
        f.write(line + "\n")
    try:
        run = subprocess.run(command + ["-fsyntax-only", path], cwd=directory,
                             capture_output=True, text=True)
    finally:
        os.remove(path)
    return run.returncode == 0, run.stderr


def not_found(diagnostics, header):
    return header in diagnostics and ("No such file" in diagnostics or "not found" in diagnostics)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compile-commands", required=True)
    parser.add_argument("--layers", default=os.path.join(HERE, "..", "cmake", "game_layers.txt"))
    parser.add_argument("--src", default=os.path.join(HERE, "..", "src"))
    parser.add_argument("--also", nargs="*", default=[], help="FROM:TO/HEADER, refused besides the first")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    src = os.path.realpath(args.src)
    rows = read_rows(args.layers)
    rank = {folder: len(rows) - 1 - i for i, row in enumerate(rows) for folder in row}
    with open(args.compile_commands, encoding="utf-8") as f:
        entries = json.load(f)

    faults = []
    commands = {}
    for folder in rank:
        found = probe_command(entries, src, folder)
        if found is None:
            faults.append(f"{folder}: no source of stackfire_{folder} in {args.compile_commands}")
        else:
            commands[folder] = found
    headers = {folder: first_header(src, folder) for folder in rank}
    refused_extra = {}
    for case in args.also:
        frm, header = case.split(":", 1)
        if frm not in rank or header.split("/")[0] not in rank:
            faults.append(f"--also {case}: not a game folder")
            continue
        if rank[header.split("/")[0]] < rank[frm]:
            faults.append(f"--also {case}: {frm}/ may include that")
            continue
        refused_extra.setdefault(frm, []).append(header)

    # (from, line, header, expect_ok)
    cases = []
    for frm in commands:
        for to, header in headers.items():
            if to == frm or header is None:
                continue
            if rank[to] < rank[frm]:
                cases.append((frm, f"#include <{header}>", header, True))
            else:
                for line in (f"#include <{header}>", f'#include "{header}"'):
                    cases.append((frm, line, header, False))
        for header in refused_extra.get(frm, []):
            for line in (f"#include <{header}>", f'#include "{header}"'):
                cases.append((frm, line, header, False))

    with tempfile.TemporaryDirectory() as probe_dir, \
            concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = [pool.submit(compile_probe, *commands[frm], probe_dir, frm, line)
                for frm, line, _, _ in cases]
        for (frm, line, header, expect_ok), run in zip(cases, runs):
            ok, diagnostics = run.result()
            if expect_ok and not ok:
                first = diagnostics.strip().splitlines()[:3]
                faults.append(f"{frm}/: {line} should compile: " + " | ".join(first))
            elif not expect_ok and ok:
                faults.append(f"{frm}/: {line} compiled, but {frm}/ may not include {header.split('/')[0]}/")
            elif not expect_ok and not not_found(diagnostics, header):
                first = diagnostics.strip().splitlines()[:3]
                faults.append(f"{frm}/: {line} failed for another reason than a missing header: "
                              + " | ".join(first))

    for fault in faults:
        print(fault)
    allowed = sum(1 for case in cases if case[3])
    if faults:
        print(f"layer roots: {len(faults)} fault(s) in {len(cases)} probes")
        return 1
    print(f"layer roots: {len(cases)} probes over {len(rank)} folders, {allowed} lower includes "
          f"compiled, {len(cases) - allowed} upward or same-row includes refused by the include roots")
    return 0


if __name__ == "__main__":
    sys.exit(main())
