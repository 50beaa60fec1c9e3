#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs each for SECONDS.
# New inputs go to build-fuzz/corpus/NAME, seeded from tests/fuzz/corpus/NAME; a crash
# leaves its input in build-fuzz/ (crash-*) and fails the script.
#
#   scripts/fuzz.sh [SECONDS=60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh
jobs=${STACKFIRE_JOBS:-$(nproc)}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DSTACKFIRE_FUZZ=ON -DSTACKFIRE_WITH_SDL=OFF -DSTACKFIRE_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_level_table fuzz_store fuzz_notifications fuzz_replay fuzz_protocol fuzz_replay_link
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# The store and notifications targets save a file per input: on a memory file system its fsync costs nothing.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
status=0
for name in level_table store notifications replay protocol replay_link; do
  mkdir -p "build-fuzz/corpus/$name"
  log="build-fuzz/fuzz_$name.log"
  if ! (cd build-fuzz && "./fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "corpus/$name" "../tests/fuzz/corpus/$name") >"$log" 2>&1; then
    status=1
    echo "fuzz $name: FAILED (see $log)"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 || true
  fi
  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log" | tail -1)
  echo "fuzz $name: ${runs:-?} executions in $seconds s"
done
exit $status
