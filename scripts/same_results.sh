#!/usr/bin/env bash
# Plays levels FIRST..LAST (seed = level) headless with two binaries and compares their
# RESULT, FIRED and HANDOVERS lines: a change meant only to make the game faster must leave
# every seeded match as it was.
#
#   scripts/same_results.sh OLD_BINARY [NEW_BINARY=build/stackfire] [FIRST=1] [LAST=40]
#   SAME_JOBS=4 (parallel matches, default STACKFIRE_JOBS or 4)
#   SAME_KEEP=DIR keeps both sets of lines (DIR/old.txt, DIR/new.txt)
#
# Exits 0 when every line matches, 1 when any differs (the diff is printed), 2 on bad use.
set -euo pipefail
cd "$(dirname "$0")/.."
old=${1:-}
new=${2:-build/stackfire}
first=${3:-1}
last=${4:-40}
jobs=${SAME_JOBS:-${STACKFIRE_JOBS:-4}}
[ -n "$old" ] || { echo "usage: scripts/same_results.sh OLD_BINARY [NEW_BINARY] [FIRST] [LAST]" >&2; exit 2; }
for b in "$old" "$new"; do
  [ -x "$b" ] || { echo "same_results: no binary at $b" >&2; exit 2; }
done
[[ "$first$last$jobs" =~ ^[0-9]+$ ]] || { echo "same_results: levels and jobs are numbers" >&2; exit 2; }

if [ -n "${SAME_KEEP:-}" ]; then
  out=$SAME_KEEP
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

play() {
  local binary=$1 tag=$2
  mkdir -p "$out/$tag"
  seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
    '"$1" --headless --scene battle --level {} --seed {} --autoplay --memory-store > "$2/{}.log" 2>&1 || true' \
    _ "$binary" "$out/$tag"
  for ((level = first; level <= last; level++)); do
    grep -E '^(RESULT|FIRED|HANDOVERS)' "$out/$tag/$level.log" | sed "s/^/$level /" || echo "$level no result lines"
  done > "$out/$tag.txt"
}

play "$old" old
play "$new" new
if diff -u "$out/old.txt" "$out/new.txt"; then
  echo "same_results: levels $first-$last give the same $(wc -l < "$out/new.txt") lines"
else
  echo "same_results: the lines differ (above)" >&2
  exit 1
fi
