#!/usr/bin/env bash
# Builds the game and runs it: the window where there is a display, a headless match otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/stackfire "$@"
fi
echo "No display found: playing a headless match instead (the window needs a display)."
exec ./build/stackfire --headless --scene battle --autoplay --memory-store "$@"
