#!/usr/bin/env bash
# Runs the browser build (scripts/web.sh builds it) in headless Chromium from a local server on
# 127.0.0.1 and checks it: loads, draws, Play, a card, progress kept over a reload.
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
exec /usr/bin/python3 tests/browser/page_test.py "$page" "$@"
