#!/usr/bin/env bash
# Fails when a game folder includes a folder above it or beside it. The game's folders, top
# first (docs/architecture.md, "Layers"); a file may include its own folder, any folder of
# a lower rank, and platform/. The engine (platform/) includes no game folder at all.
#
#   scripts/check_game_layers.sh [SRC_DIR=src]
#   scripts/check_game_layers.sh --self-test   (a back-edge and an engine include must fail)
set -euo pipefail
if [ "${1:-}" = --self-test ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/towers" "$tmp/platform/core" "$tmp/match"
  echo '#include "match/turn_hand_over.h"' > "$tmp/towers/ok.cpp"
  bash "$0" "$tmp" > /dev/null || { echo "self-test: a down-edge was refused"; exit 1; }
  for bad in 'towers/back.cpp:#include "units/robots.h"' 'platform/core/game.cpp:#include "match/card_generator.h"' \
             'match/peer.cpp:#include "scenes/game_scenes.h"'; do
    file=${bad%%:*}
    echo "${bad#*:}" > "$tmp/$file"
    if bash "$0" "$tmp" > /dev/null; then echo "self-test: $file passed"; exit 1; fi
    rm "$tmp/$file"
  done
  echo "game layers self-test: ok"
  exit 0
fi
src=${1:-"$(dirname "$0")/../src"}

declare -A rank=(
  [app]=6 [scenes]=5
  [home]=4 [notifications]=4
  [strikes]=3 [units]=3
  [weapons]=2
  [towers]=1
  [match]=0
  [feedback]=-1
)

bad=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  from=${rel%%/*}
  while IFS= read -r line; do
    to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*/\1/' <<<"$line")
    [ "$to" = "$line" ] && continue
    [ "$to" = "$from" ] && continue
    if [ "$from" = platform ]; then
      [ -n "${rank[$to]+x}" ] && { echo "$rel: the engine includes game code: $line"; bad=1; }
      continue
    fi
    [ "$to" = platform ] && continue
    [ -z "${rank[$from]+x}" ] && continue  # not a game folder
    if [ -z "${rank[$to]+x}" ]; then
      echo "$rel: includes an unknown folder: $line"; bad=1; continue
    fi
    if [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
      echo "$rel: $from/ may not include $to/ (same rank or above): $line"; bad=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$bad" != 0 ]; then
  echo "game layers: FAILED"
  exit 1
fi
echo "game layers: ok"
