#!/usr/bin/env bash
# Runs the benchmarks on one core each and prints one table of the measures.
# BENCH_CPU picks the core (default 2); the build must exist (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
cpu=${BENCH_CPU:-2}
pin=(taskset -c "$cpu")
bin=build/stackfire
[ -x "$bin" ] || { echo "bench: build first (bash scripts/build.sh)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rows=()
row() { rows+=("$(printf '| %s | %s |' "$1" "$2")"); }

# Headless: whole autoplayed matches at the default 1/120 s frames, game seconds per wall
# second, and the peak resident memory of the process.
headless_speed() {
  local level=$1 matches=$2 out="$tmp/headless_$1"
  local t0 t1
  t0=$(date +%s.%N)
  "${pin[@]}" /usr/bin/time -f 'peak_kb %M' -o "$out.time" \
    "$bin" --headless --scene battle --level "$level" --seed "$level" --autoplay --memory-store --quiet \
    --matches "$matches" >"$out" 2>&1 || true
  t1=$(date +%s.%N)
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
row "headless full match, 1/120 s frames (levels 1, 6, 29; 5 matches each)" \
  "$(printf '%.0f x real time (%.1f game s in %.3f s)' "$(echo "$total_game / $total_wall" | bc -l)" "$total_game" "$total_wall")"
row "headless peak resident memory" "$(printf '%.1f MB' "$(echo "$peak_max / 1024" | bc -l)")"

# Google-benchmark counters: name -> value, from the JSON report.
gbench() {
  local name=$1 filter=$2
  "${pin[@]}" "build/$name" --benchmark_filter="$filter" --benchmark_format=json >"$tmp/$name.json" 2>/dev/null
}
json_rows() {
  python3 - "$@" <<'EOF'
import json, sys
path, keys = sys.argv[1], sys.argv[2:]
runs = json.load(open(path))["benchmarks"]
for r in runs:
    if r.get("run_type") == "aggregate" and r.get("aggregate_name") != "median":
        continue
    figures = []
    for k in keys:
        if k == "time":
            figures.append(f"{r['real_time']:.1f} {r['time_unit']}")
        elif k in r:
            figures.append(f"{k} {r[k]:.3f}")
    print(f"{r['name']}\t{', '.join(figures)}")
EOF
}

# Physics: CPU time of one step on our layer and on bare Box2D, and their ratio, for each
# workload and body count (a falling iteration is a whole fall; its counter is per step).
physics_rows() {
  python3 - "$1" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
per_step = {}
for r in runs:
    us = r["us/step"] * 1e6 if "us/step" in r else r["cpu_time"] * scale[r["time_unit"]]
    per_step[r["name"]] = us
for name, us in per_step.items():
    if not name.startswith("BM_Layer"):
        continue
    bare = per_step.get(name.replace("BM_Layer", "BM_BareBox2D"))
    workload, bodies = name[len("BM_Layer"):].split("/")
    versus = f", Box2D {bare:.1f} us, {us / bare:.2f} x" if bare else ""
    print(f"{workload} {bodies} bodies\tlayer {us:.1f} us{versus}")
EOF
}
if [ -x build/physics_bench ]; then
  gbench physics_bench .
  while IFS=$'\t' read -r name figures; do row "physics step, $name" "$figures"; done \
    < <(physics_rows "$tmp/physics_bench.json")
fi
if [ -x build/frame_bench ]; then
  gbench frame_bench BM_BattleFrame
  while IFS=$'\t' read -r name figures; do row "frame $name" "$figures"; done \
    < <(json_rows "$tmp/frame_bench.json" update_p50_ms update_p99_ms draw_p50_ms draw_p99_ms)
fi

echo "bench on core $cpu, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "| measure | figure |"
echo "|---|---|"
printf '%s\n' "${rows[@]}"
