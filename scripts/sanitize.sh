#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs the whole test suite there, the soak included (every level, SOAK_MATCHES matches); then
# the concurrency tests under ThreadSanitizer in build-tsan/ (SANITIZE_TSAN=0 leaves them out).
#
#   scripts/sanitize.sh            STACKFIRE_JOBS=4 SOAK_MATCHES=120 scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
jobs=${STACKFIRE_JOBS:-$(nproc)}
# -O1 with line tables: the checks find the same faults, the build is much quicker than -O2 -g
# and stack traces still name file and line. The checking builds compile their sources eight to
# a unit (CMake's unity build): each header is read once a batch, which halves their compile
# time; a developer's plain build (build/) keeps one unit a source, so a file that misses an
# include fails there.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DSTACKFIRE_SANITIZE=ON -DSTACKFIRE_BENCH=OFF -DSTACKFIRE_WERROR=$werror "${unity[@]}" >/dev/null
cmake --build build-asan -j "$jobs"
# Any finding ends the process with an error; leaks count too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan.supp}
cd build-asan
# The soak runs below; the checks of the build's own structure (the layers, their include roots,
# the mutable statics) read sources and compile commands, not the sanitized program.
# The look-ahead's strength check plays dozens of whole matches inside each search (264 s
# under the checks on a loaded core): what it proves is the play, which the plain build checks;
# the search's engines and threads are checked here by the other search tests.
ctest --output-on-failure -j "$jobs" --timeout 1800 -E '^(soak_|game_layer|include_layers|mutable_statics|SearchStrengthTest\.)'
cd ..
SOAK_JOBS=$jobs bash scripts/soak.sh "${SOAK_MATCHES:-120}" build-asan/stackfire

# ThreadSanitizer, for the engines that play side by side on threads: only the concurrency
# tests are built (build-tsan/), as the rest of the suite runs one engine at a time.
if [ "${SANITIZE_TSAN:-1}" = 1 ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DSTACKFIRE_TSAN=ON -DSTACKFIRE_BENCH=OFF -DSTACKFIRE_WERROR=$werror "${unity[@]}" >/dev/null
  cmake --build build-tsan -j "$jobs" --target stackfire_concurrency_tests
  TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1} \
    build-tsan/stackfire_concurrency_tests --gtest_brief=1
fi
