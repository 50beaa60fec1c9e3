#!/usr/bin/env bash
# Fails when a game folder includes a folder above it or beside it, whichever way the include
# is spelt ("..." or <...>). The game's folders and their rows come from cmake/game_layers.txt,
# the list the build makes its libraries from (docs/architecture.md, "Layers"); a file may
# include its own folder, any folder of a lower row, and platform/. The engine (platform/)
# includes no game folder at all. The build refuses the same includes (each folder's library
# sees only the headers of what it links); this check names the offending line without a build.
#
#   scripts/check_game_layers.sh [SRC_DIR=src] [LAYERS_FILE=cmake/game_layers.txt]
#   scripts/check_game_layers.sh --self-test   (a back-edge and an engine include must fail)
set -euo pipefail
layers_default="$(dirname "$0")/../cmake/game_layers.txt"
if [ "${1:-}" = --self-test ]; then
  layers=${2:-$layers_default}
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/towers" "$tmp/platform/core" "$tmp/match" "$tmp/units"
  echo '#include "match/turn_hand_over.h"' > "$tmp/towers/ok.cpp"
  echo '#include <towers/tower_side.h>' > "$tmp/units/ok.cpp"
  bash "$0" "$tmp" "$layers" > /dev/null || { echo "self-test: a down-edge was refused"; exit 1; }
  for bad in 'towers/back.cpp:#include "units/robots.h"' 'towers/angled.cpp:#include <units/robots.h>' \
             'platform/core/game.cpp:#include "match/card_generator.h"' \
             'match/peer.cpp:#include "scenes/game_scenes.h"' 'units/row.cpp:#  include <strikes/missile.h>'; do
    file=${bad%%:*}
    echo "${bad#*:}" > "$tmp/$file"
    if bash "$0" "$tmp" "$layers" > /dev/null; then echo "self-test: $file passed"; exit 1; fi
    rm "$tmp/$file"
  done
  echo "game layers self-test: ok"
  exit 0
fi
src=${1:-"$(dirname "$0")/../src"}
layers=${2:-$layers_default}

# Rank of each folder: the bottom row is 0, each row up one more.
declare -A rank=()
mapfile -t rows < <(grep -vE '^[[:space:]]*(#|$)' "$layers")
[ "${#rows[@]}" -gt 0 ] || { echo "$layers: no game folders"; exit 1; }
for i in "${!rows[@]}"; do
  for folder in ${rows[$i]%%#*}; do rank[$folder]=$(( ${#rows[@]} - 1 - i )); done
done

bad=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  from=${rel%%/*}
  while IFS= read -r line; do
    to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([a-z_]+)\/.*/\1/' <<<"$line")
    [ "$to" = "$line" ] && continue
    [ "$to" = "$from" ] && continue
    if [ "$from" = platform ]; then
      [ -n "${rank[$to]+x}" ] && { echo "$rel: the engine includes game code: $line"; bad=1; }
      continue
    fi
    [ "$to" = platform ] && continue
    [ -z "${rank[$from]+x}" ] && continue  # not a game folder
    if [ -z "${rank[$to]+x}" ]; then
      [[ $line == *"<$to/"* ]] && continue  # a system library's header (<fmt/...>, <sys/...>)
      echo "$rel: includes an unknown folder: $line"; bad=1; continue
    fi
    if [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
      echo "$rel: $from/ may not include $to/ (same rank or above): $line"; bad=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$bad" != 0 ]; then
  echo "game layers: FAILED"
  exit 1
fi
echo "game layers: ok"
