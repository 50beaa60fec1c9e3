#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info). Extra arguments go to cmake.
# STACKFIRE_JOBS caps the compile jobs (several builds sharing one machine). STACKFIRE_LTO=OFF
# builds without link-time optimisation: the same behaviour, at -O2, and no whole-program code
# generation at every link (CI's test build, where those links are most of the build's time).
# STACKFIRE_UNITY=ON compiles eight sources to a unit (CMake's unity build): about half the
# compile time, for CI; one unit a source (the default) is what catches a file that misses an
# include, and rebuilds least after an edit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTACKFIRE_WERROR=$werror \
  -DSTACKFIRE_LTO="${STACKFIRE_LTO:-ON}" -DCMAKE_UNITY_BUILD="${STACKFIRE_UNITY:-OFF}" \
  -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "$@" >/dev/null
# Two compile jobs per core at most, and never more than the memory allows (~1.5 GiB a job).
jobs=${STACKFIRE_JOBS:-$(nproc)}
mem_jobs=$(( $(awk '/MemAvailable/ {print $2}' /proc/meminfo) / 1500000 ))
[ "$mem_jobs" -lt 1 ] && mem_jobs=1
[ "$jobs" -gt "$mem_jobs" ] && jobs=$mem_jobs
cmake --build build -j "$jobs"
