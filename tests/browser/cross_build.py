#!/usr/bin/env python3
"""The browser build and the native build compute the same matches: for each level, the
greedy automatic player's match (seed = level) recorded in the page replays natively as
"replay matches", and the same match recorded natively plays in the page, opened on its shared
link, as "replay matches".

    python3 tests/browser/cross_build.py build-web/game --native build/stackfire [--levels 1-40]

The browser test (page_test.py) runs a sample of levels; this runs any, all 40 by default."""

import argparse
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

REPLAYS = "/persist/stackfire/replays"
OUTCOMES = ("replay matches", "differs", "replay recorded by", "no result")


def link_code(text):
    """What the game's link holds: the replay file deflated, in base64url without padding."""
    return base64.urlsafe_b64encode(zlib.compress(text.encode(), 9)).decode().rstrip("=")


def kept_replays(b):
    names = b.evaluate(
        f"(function(){{try{{return JSON.stringify(FS.readdir('{REPLAYS}'))}}catch(e){{return '[]'}}}})()")
    return set(re.findall(r"match-\d+\.json", names or ""))


def record_in_page(b, base, level, speed, timeout):
    """Plays the level's greedy match in the page at `speed`; the replay file it recorded."""
    mark = len(b.console)
    b.navigate(f"{base}/stackfire.html?scene=battle&autoplay=1&player=greedy&level={level}&seed={level}&speed={speed}")
    b.wait_for_console("first frame", timeout=60, start=mark)
    # The stored folder is read before the first frame: what it held was recorded before.
    known = kept_replays(b)
    end = time.time() + timeout
    while time.time() < end:
        new = sorted(kept_replays(b) - known)
        if new:
            b.pump(0.3)  # written under a temporary name and linked: whole once it is there
            text = b.evaluate(f"FS.readFile('{REPLAYS}/{new[-1]}', {{encoding: 'utf8'}})")
            doc = json.loads(text)
            if (doc.get("level"), doc.get("seed"), doc.get("player")) != (level, level, "greedy"):
                raise AssertionError(f"level {level}: the page recorded level {doc.get('level')} seed "
                                     f"{doc.get('seed')} player {doc.get('player')}")
            return text
        b.pump(0.5)
    raise TimeoutError(f"level {level}: no replay recorded in the page within {timeout} s")


def play_in_page(b, base, text, speed, timeout):
    """Opens the page on the replay's link; the outcome line the page prints."""
    mark = len(b.console)
    b.navigate(f"{base}/stackfire.html?speed={speed}#replay={link_code(text)}")
    end = time.time() + timeout
    while time.time() < end:
        for line in b.console[mark:]:
            if any(o in line for o in OUTCOMES) or "cannot be played" in line:
                return line
        b.pump(0.5)
    raise TimeoutError(f"no replay outcome in the page within {timeout} s")


def same_recording(a, b):
    """The same match recorded: equal files but for the replay library's own mark."""
    first, second = json.loads(a), json.loads(b)
    for doc in (first, second):
        doc.pop("keptBy", None)
    return first == second


def native_check(native, path):
    run = subprocess.run([native, "--headless", "--quiet", "--replay", path], capture_output=True, text=True,
                         timeout=300)
    lines = (run.stdout + run.stderr).strip().splitlines()
    return lines[-1] if lines else f"exit {run.returncode}"


def native_record(native, level, path):
    subprocess.run([native, "--headless", "--scene", "battle", "--level", str(level), "--seed", str(level),
                    "--autoplay", "--player", "greedy", "--memory-store", "--quiet", "--record", path],
                   check=True, capture_output=True, timeout=300)
    with open(path) as f:
        return f.read()


def check_levels(base, native, levels, speed=8, say=print, both_ways=True):
    """Both ways for each level (or only the page's recordings checked natively); returns the
    levels that did not match."""
    differing = []
    work = tempfile.mkdtemp(prefix="stackfire-cross-")
    browser = Browser()
    try:
        for level in levels:
            started = time.time()
            page_text = record_in_page(browser, base, level, speed, timeout=600)
            page_file = os.path.join(work, f"page-{level}.json")
            with open(page_file, "w") as f:
                f.write(page_text)
            natively = native_check(native, page_file)
            native_text = native_record(native, level, os.path.join(work, f"native-{level}.json"))
            in_page = play_in_page(browser, base, native_text, speed, timeout=600) if both_ways else "not played"
            same_file = "the two recordings alike" if same_recording(page_text, native_text) else "recordings differ"
            ok = natively == "replay matches" and in_page.strip() in ("replay matches", "not played")
            if not ok:
                differing.append(level)
            say(f"{'ok  ' if ok else 'FAIL'} level {level}: page's recording natively: {natively}; "
                f"native recording in the page: {in_page.strip()}; {same_file} ({time.time() - started:.0f} s)")
        if browser.exceptions:
            say(f"script errors: {browser.exceptions[:3]}")
            differing.append("script errors")
    finally:
        browser.close()
    return differing


def parse_levels(text):
    out = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        out.extend(range(int(first), int(last or first) + 1))
    return out


def main():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from page_test import serve  # noqa: E402

    parser = argparse.ArgumentParser()
    parser.add_argument("page_dir")
    parser.add_argument("--native", default="build/stackfire")
    parser.add_argument("--levels", default="1-40")
    parser.add_argument("--speed", type=int, default=8)
    parser.add_argument("--page-recordings-only", action="store_true",
                        help="only check the page's recordings natively (half the time)")
    args = parser.parse_args()
    server, base = serve(args.page_dir)
    started = time.time()
    try:
        differing = check_levels(base, args.native, parse_levels(args.levels), args.speed,
                                 both_ways=not args.page_recordings_only)
    finally:
        server.shutdown()
    levels = parse_levels(args.levels)
    print(f"{len(levels) - len(differing)} of {len(levels)} levels computed alike in both builds "
          f"({time.time() - started:.0f} s)")
    sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
