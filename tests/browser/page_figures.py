#!/usr/bin/env python3
"""Figures of the page as a phone gets it, served compressed by scripts/serve_page.py: each
file's size (raw, gzip, brotli), the first frame and the longest main-thread task after it,
frames a second and the frame step's p99 at pixel ratios 1, 2 and 3 (at full resolution and
with the page's adaptive drawing resolution), and Lighthouse's scores (mobile).

    python3 tests/browser/page_figures.py build-web/game FILE [--lighthouse CLI] [--seconds S]

Appends the figures to FILE as text lines and prints them."""

import argparse
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from cdp import Browser  # noqa: E402
from page_test import Page, percentile  # noqa: E402
import serve_page  # noqa: E402

PAGE_FILES = ("stackfire.html", "stackfire.js", "stackfire.wasm", "stackfire.data")
MATCH = "?scene=battle&autoplay=1&level=1&seed=3"
# Long tasks and frame intervals, recorded from the page's first script on.
OBSERVE = """
window.longTasks = [];
new PerformanceObserver(function (list) {
  list.getEntries().forEach(function (e) { window.longTasks.push([e.startTime, e.duration]); });
}).observe({ type: 'longtask', buffered: true });
"""


def serve(directory):
    serve_page.PageHandler.quiet = True
    handler = lambda *a, **kw: serve_page.PageHandler(*a, directory=directory, **kw)  # noqa: E731
    server = serve_page.http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def sizes(page_dir):
    lines, total = [], 0
    for name in PAGE_FILES:
        path = os.path.join(page_dir, name)
        raw = os.path.getsize(path)
        total += raw
        with open(path, "rb") as f:
            data = f.read()
        gz = len(gzip.compress(data, 9)) if not os.path.exists(path + ".gz") else os.path.getsize(path + ".gz")
        br = os.path.getsize(path + ".br") if os.path.exists(path + ".br") else None
        lines.append(f"size {name}: {raw} B raw, {gz} B gzip, {br if br is not None else '-'} B brotli")
    lines.append(f"size all page files: {total} B raw")
    return lines


def load_and_frames(base, scale, seconds, query):
    browser = Browser(scale=scale)
    try:
        browser.run_before_each_load(OBSERVE)
        page = Page(browser, base)
        first = page.open(query)
        browser.pump(3.0)  # the scene's start: the ladder settles, textures are made
        browser.evaluate("Module.frameMs = []; window.figuresFrom = performance.now()")
        browser.pump(seconds)
        frames, elapsed, ratio, tasks = browser.evaluate(
            "[Module.frameMs.slice(), performance.now() - window.figuresFrom, "
            "Module.canvas.width / Module.canvas.getBoundingClientRect().width, window.longTasks]")
        after = [d for start, d in tasks if start >= first]
        return {
            "first": first,
            "fps": len(frames) / (elapsed / 1000.0),
            "p50": percentile(frames, 50) if frames else 0.0,
            "p99": percentile(frames, 99) if frames else 0.0,
            "ratio": ratio,
            "longest_after_first": max(after) if after else 0.0,
            "longest_before_first": max([d for start, d in tasks if start < first], default=0.0),
            "drawing": [line for line in browser.console if line.startswith("Drawing at")],
        }
    finally:
        browser.close()


def lighthouse(cli, url):
    out = tempfile.mkdtemp(prefix="stackfire-lighthouse-")
    try:
        report = os.path.join(out, "report.json")
        env = dict(os.environ, CHROME_PATH=os.environ.get("CHROMIUM", shutil.which("chromium") or "chromium"))
        subprocess.run(["node", cli, url, "--quiet", "--output=json", f"--output-path={report}",
                        "--only-categories=performance,accessibility,best-practices",
                        "--chrome-flags=--headless=new --no-sandbox --enable-unsafe-swiftshader"],
                       env=env, check=True, timeout=600)
        with open(report) as f:
            data = json.load(f)
    finally:
        shutil.rmtree(out, ignore_errors=True)
    cats = {k: round(v["score"] * 100) for k, v in data["categories"].items()}
    audits = data["audits"]
    lines = [f"lighthouse (mobile) performance {cats['performance']}, accessibility {cats['accessibility']}, "
             f"best practices {cats['best-practices']}"]
    metrics = ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "interactive",
               "speed-index", "cumulative-layout-shift")
    lines.append("lighthouse metrics: " + ", ".join(f"{m} {audits[m]['displayValue']}" for m in metrics
                                                    if m in audits and audits[m].get("displayValue")))
    tasks = audits.get("long-tasks", {}).get("details", {}).get("items", [])
    if tasks:
        lines.append(f"lighthouse long tasks: {len(tasks)}, longest {max(t['duration'] for t in tasks):.0f} ms "
                     "(simulated slow phone CPU)")
    for cat in ("accessibility", "best-practices", "performance"):
        failed = [ref["id"] for ref in data["categories"][cat]["auditRefs"]
                  if ref.get("weight", 0) > 0 and audits[ref["id"]].get("score") is not None
                  and audits[ref["id"]]["score"] < 0.9]
        if failed:
            lines.append(f"lighthouse {cat} audits below 0.9: {', '.join(failed)}")
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_dir")
    parser.add_argument("figures")
    parser.add_argument("--lighthouse", help="Lighthouse's cli/index.js (no Lighthouse figures without it)")
    parser.add_argument("--seconds", type=float, default=20.0)
    args = parser.parse_args()
    lines = sizes(args.page_dir)
    server, base = serve(args.page_dir)
    try:
        for scale in (1.0, 2.0, 3.0):
            for label, query in (("full resolution", MATCH + "&resolution=1"), ("adaptive", MATCH)):
                r = load_and_frames(base, scale, args.seconds, query)
                lines.append(
                    f"frames x{scale:g} {label}: {r['fps']:.1f} fps, step p50 {r['p50']:.2f} ms, "
                    f"p99 {r['p99']:.2f} ms, drawn at {r['ratio']:.2f} px/CSS px; first frame {r['first']} ms; "
                    f"longest task before it {r['longest_before_first']:.0f} ms, after it "
                    f"{r['longest_after_first']:.0f} ms" + (f"; {r['drawing'][-1]}" if r["drawing"] else ""))
                print(lines[-1], flush=True)
        if args.lighthouse:
            lines += lighthouse(args.lighthouse, f"{base}/stackfire.html")
    finally:
        server.shutdown()
    with open(args.figures, "a") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
