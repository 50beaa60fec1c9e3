#!/usr/bin/env bash
# Runs the browser build (scripts/web.sh builds it) in headless Chromium from a local server on
# 127.0.0.1 and checks it: loads, draws, Play, a card, progress kept over a reload; the canvas
# drawn whole and tapped right at a pixel ratio of 3 (tests/browser/canvas_test.py).
# Extra arguments go to tests/browser/page_test.py (--figures FILE, --screenshots DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
missing=()
for p in chromium python3-websocket; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
page=build-web/game
[ -f "$page/stackfire.html" ] || { echo "web-test.sh: no page in $page; run scripts/web.sh first" >&2; exit 1; }
# Debian's python3-websocket is for Debian's Python.
/usr/bin/python3 tests/browser/page_test.py "$page" "$@"
# The canvas at a phone's pixel ratio of 3, on the software renderer and at a lower resolution.
/usr/bin/python3 tests/browser/canvas_test.py "$page" "$@"

# --figures FILE also measures the page as a phone gets it (served compressed): sizes, frames a
# second at pixel ratios 1-3, and Lighthouse (npm's lighthouse, installed once in build-web/).
figures=""
while [ $# -gt 0 ]; do
  [ "$1" = "--figures" ] && [ $# -gt 1 ] && figures=$2
  shift
done
if [ -n "$figures" ]; then
  tools=build-web/tools
  lighthouse=$tools/node_modules/lighthouse/cli/index.js
  [ -f "$lighthouse" ] || npm install --no-audit --no-fund --prefix "$tools" lighthouse@12.2.3
  /usr/bin/python3 tests/browser/page_figures.py "$page" "$figures" --lighthouse "$lighthouse"
fi
