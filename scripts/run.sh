#!/usr/bin/env bash
# Builds the game and runs it: the window where there is a display, a headless match otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Without a display the game itself says so and plays a headless match on an in-memory store.
exec ./build/stackfire "$@"
