#!/usr/bin/env bash
# The window's start-up and memory, for each renderer: the one the game chooses for this
# machine ("chosen") and SDL's accelerated one forced through SDL_RENDER_DRIVER=opengl
# ("opengl"). Runs under a private Xvfb when there is no display.
#   start-up   process start to the window's "First frame presented." log line (home
#              screen), read through a line-buffered pipe: median and worst of RUNS runs
#   memory     peak resident memory of 10 s of an autoplayed battle (1,200 frames), and
#              the frame rate it ran at
#   whole      WHOLE_MATCHES=1: also the peak over a whole autoplayed match of levels 6 and
#              29 (seed = level) with the chosen renderer, through its result screen
#              (about 100 s and 260 s of wall clock)
# Prints "measure<TAB>figure" lines. Usage: bench/window_bench.sh [stackfire binary]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/stackfire}
runs=${RUNS:-15}
[ -x "$bin" ] || { echo "window_bench: no $bin (bash scripts/build.sh)" >&2; exit 1; }
tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "window_bench: no display and no Xvfb (apt-get install xvfb)" >&2; exit 1; }
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  [ -s "$tmp/display" ] || { echo "window_bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$tmp/display")"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Microseconds from launch to the first presented frame; the run then closes by itself.
first_frame_us() {
  local t0 t1=
  t0=$EPOCHREALTIME
  while IFS= read -r line; do
    case $line in *"First frame presented."*) [ -z "$t1" ] && t1=$EPOCHREALTIME ;; esac
  done < <(env "$@" stdbuf -oL "$bin" --scene start --memory-store --frames 2 2>&1)
  [ -n "$t1" ] || { echo "window_bench: no first frame" >&2; return 1; }
  echo $(( ${t1/./} - ${t0/./} ))
}

for renderer in chosen opengl; do
  env_args=(SDL_AUDIODRIVER="$SDL_AUDIODRIVER")
  [ "$renderer" = opengl ] && env_args+=(SDL_RENDER_DRIVER=opengl)
  soft=$(env "${env_args[@]}" "$bin" --scene start --memory-store --frames 1 2>&1 | grep -c "software renderer" || true)
  [ "$soft" -gt 0 ] && label="$renderer renderer (software)" || label="$renderer renderer"
  times=()
  for _ in $(seq "$runs"); do times+=("$(first_frame_us "${env_args[@]}")"); done
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  median=${sorted[$(( ${#sorted[@]} / 2 ))]}
  worst=${sorted[-1]}
  printf 'start-up to first presented frame, %s\t%.1f ms median, %.1f ms worst of %d\n' "$label" \
    "$(echo "$median / 1000" | bc -l)" "$(echo "$worst / 1000" | bc -l)" "$runs"

  t0=$EPOCHREALTIME
  env "${env_args[@]}" /usr/bin/time -f '%M' -o "$tmp/rss" "$bin" --scene battle --level 6 --seed 6 --autoplay \
    --memory-store --quiet --frames 1200 >/dev/null 2>&1
  t1=$EPOCHREALTIME
  kb=$(tail -n1 "$tmp/rss")
  printf 'window peak resident memory, %s\t%.1f MiB (%.1f MB), %.0f frames a second\n' "$label" \
    "$(echo "$kb / 1024" | bc -l)" "$(echo "$kb * 1.024 / 1000" | bc -l)" \
    "$(echo "1200 * 1000000 / (${t1/./} - ${t0/./})" | bc -l)"
done

if [ "${WHOLE_MATCHES:-0}" = 1 ]; then
  # Frames enough for the match at the window's 118 frames a second and its result screen.
  for level_frames in 6:11700 29:31000; do
    level=${level_frames%:*} frames=${level_frames#*:}
    env SDL_AUDIODRIVER="$SDL_AUDIODRIVER" /usr/bin/time -f '%M' -o "$tmp/rss" "$bin" --scene battle --level "$level" \
      --seed "$level" --autoplay --memory-store --quiet --frames "$frames" >/dev/null 2>&1
    kb=$(tail -n1 "$tmp/rss")
    printf 'window peak resident memory over a whole match, level %s, chosen renderer\t%.1f MiB (%.1f MB)\n' "$level" \
      "$(echo "$kb / 1024" | bc -l)" "$(echo "$kb * 1.024 / 1000" | bc -l)"
  done
fi
