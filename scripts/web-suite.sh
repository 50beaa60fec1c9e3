#!/usr/bin/env bash
# Runs the whole test suite under node, built by emscripten at the page's optimisation level in
# build-web/game (scripts/web.sh builds the libraries and the page first). The tests that cannot
# run there are listed with their reasons in tests/web_skip.txt.
#   bash scripts/web-suite.sh [ctest arguments]     e.g. -R Mortar
# STACKFIRE_JOBS caps the compile and test jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${STACKFIRE_JOBS:-4}
bash scripts/web.sh
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
t0=$SECONDS
cmake --build build-web/game -j "$jobs" --target stackfire_tests
echo "Test program built in $((SECONDS - t0)) s."
t1=$SECONDS
cd build-web/game
ctest -j "$jobs" --output-on-failure --timeout 600 "$@"
echo "Tests under node took $((SECONDS - t1)) s."
