#!/usr/bin/env bash
# Runs every benchmark, each pinned to one core, and prints the measures as one table with
# the machine and the date. BENCH_CPU picks the core (default 2); the build must exist
# (scripts/build.sh). The window measures need Xvfb where there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
cpu=${BENCH_CPU:-2}
pin=(taskset -c "$cpu")
bin=build/stackfire
[ -x "$bin" ] || { echo "bench: build first (bash scripts/build.sh)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
started="$(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"

rows=()
row() { rows+=("$(printf '| %s | %s | %s |' "$1" "$2" "$3")"); }

# Headless: whole autoplayed matches at the default 1/120 s frames, game seconds per wall
# second, and the peak resident memory of the process. --same-level keeps each run on its
# level: a win would otherwise go on to the next one.
headless_speed() {
  local level=$1 matches=$2 out="$tmp/headless_$1"
  local t0 t1
  t0=$EPOCHREALTIME
  "${pin[@]}" /usr/bin/time -f 'peak_kb %M' -o "$out.time" \
    "$bin" --headless --scene battle --level "$level" --seed "$level" --autoplay --memory-store --quiet \
    --matches "$matches" --same-level >"$out" 2>&1 || true
  t1=$EPOCHREALTIME
  local game
  game=$(awk '/^RESULT/ {for (i = 1; i <= NF; ++i) if ($i == "time") {sub("s", "", $(i+1)); s += $(i+1)}} END {print s + 0}' "$out")
  local peak
  peak=$(awk '/peak_kb/ {print $2}' "$out.time")
  echo "$game $(echo "$t1 - $t0" | bc -l) $peak"
}
total_game=0 total_wall=0 peak_max=0
for level in 1 6 29; do
  read -r game wall peak < <(headless_speed "$level" 5)
  total_game=$(echo "$total_game + $game" | bc -l)
  total_wall=$(echo "$total_wall + $wall" | bc -l)
  [ "$peak" -gt "$peak_max" ] && peak_max=$peak
done
row "headless full match, default 1/120 s frames (levels 1, 6, 29, seed = level, 5 matches each)" \
  "$(printf '%.0f × real time (%.1f game s in %.3f s)' "$(echo "$total_game / $total_wall" | bc -l)" "$total_game" "$total_wall")" \
  "≥ 10,000 ×"
row "headless peak resident memory (same runs)" "$(printf '%.1f MiB' "$(echo "$peak_max / 1024" | bc -l)")" ""

# Google Benchmark's JSON report of one benchmark binary.
gbench() {
  local name=$1 filter=$2
  "${pin[@]}" "build/$name" --benchmark_filter="$filter" --benchmark_format=json >"$tmp/$name.json" 2>/dev/null
}

# Update + software draw over every frame of whole matches.
if [ -x build/frame_bench ]; then
  gbench frame_bench 'BM_MatchFrames'
  while IFS=$'\t' read -r measure figure target; do row "$measure" "$figure" "$target"; done < <(python3 - "$tmp/frame_bench.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["benchmarks"]:
    if not r["name"].startswith("BM_MatchFrames/"):
        continue
    level = r["name"].split("/")[1]
    g = lambda k: r.get(k, float("nan"))
    print(f"update + software draw at 540 × 960, level {level}, every frame ({g('frames'):.0f} frames, "
          f"{g('match_s'):.0f} s match + 1 s result), CPU time of the frame\t"
          f"p50 {g('frame_p50_ms'):.2f} ms, p99 {g('frame_p99_ms'):.2f} ms, max {g('frame_max_ms'):.1f} ms, "
          f"{g('frames_over_16ms'):.0f} over 16 ms (update p99 {g('update_p99_ms'):.3f} ms); wall clock: p99 "
          f"{g('wall_p99_ms'):.2f} ms, max {g('wall_max_ms'):.1f} ms; scene load {g('load_ms'):.0f} ms\t"
          "p99 ≤ 3 ms, worst ≤ 12 ms")
PY
)
fi

# The physics layer against bare Box2D with the same filter, in the same run, per workload.
if [ -x build/physics_bench ]; then
  gbench physics_bench .
  while IFS=$'\t' read -r measure figure target; do row "$measure" "$figure" "$target"; done < <(python3 - "$tmp/physics_bench.json" <<'PY'
import json, re, sys
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
per = {}
for r in json.load(open(sys.argv[1]))["benchmarks"]:
    if r.get("run_type") == "aggregate":
        continue
    m = re.match(r"BM_(BareBox2D|Layer)(\w+?)/(\d+)", r["name"])
    if not m:
        continue
    # CPU time of one step (a falling iteration is a whole fall; its counter is per step).
    us = r["us/step"] * 1e6 if "us/step" in r else r["cpu_time"] * scale[r["time_unit"]]
    per.setdefault((m.group(2), int(m.group(3))), {})[m.group(1)] = us
for kind in sorted({k for k, _ in per}):
    sizes = sorted(n for k, n in per if k == kind)
    cells = []
    for n in sizes:
        p = per[(kind, n)]
        if "Layer" in p and "BareBox2D" in p:
            cells.append(f"{n}: {p['Layer']:,.0f} vs {p['BareBox2D']:,.0f} µs = {p['Layer'] / p['BareBox2D']:.2f} ×")
    if cells:
        print(f"physics layer vs bare Box2D, {kind.lower()} workload, per step\t" + "; ".join(cells) + "\t≤ 1.2 ×, grows like Box2D's")
PY
)
fi

# The window: start-up and resident memory for both renderers.
if bench_out=$("${pin[@]}" bash bench/window_bench.sh "$bin" 2>"$tmp/window.err"); then
  while IFS=$'\t' read -r measure figure; do
    case $measure in
      start-up*) target="≤ 100 ms" ;;
      *memory*) target="≤ 64 MB" ;;
      *) target="" ;;
    esac
    row "$measure" "$figure" "$target"
  done <<<"$bench_out"
else
  row "window start-up and memory" "not measured: $(tr '\n' ' ' <"$tmp/window.err")" ""
fi

echo "Stackfire benchmarks, $(git rev-parse --short HEAD 2>/dev/null || echo '?'), each pinned to core $cpu of $(nproc)"
echo "Machine: $(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -n1), $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo)"
echo "Started $started; ended $(date -u '+%H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| measure | figure | target |"
echo "|---|---|---|"
printf '%s\n' "${rows[@]}"
