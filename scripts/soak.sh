#!/usr/bin/env bash
# Plays many headless autoplay matches in parallel (runs of SOAK_PER_RUN matches, one seed a
# run, the runs' first levels cycling through the table) and sums them up: every match must
# end with a result line, no run may crash, and no error may be logged other than the ones the
# game is meant to log. BINARY may be a sanitizer build (build-asan/stackfire). Runs of more
# than one match also show the memory that a run holds after its first and its last match.
#
#   scripts/soak.sh [MATCHES=200] [BINARY=build/stackfire]
#   SOAK_LEVELS=40 SOAK_SECONDS=900 SOAK_JOBS=$(nproc) SOAK_PER_RUN=1 scripts/soak.sh 200
#   SOAK_LOGS=DIR keeps each run's log (DIR/SEED.log) and writes DIR/results.txt, one
#   "SEED RESULT ..." line per result, to compare two builds seed by seed.
#   SOAK_LEVEL_LIST="3 5 6 8" scripts/soak.sh 200   (cycle through these levels instead)
set -euo pipefail
cd "$(dirname "$0")/.."
matches=${1:-200}
binary=${2:-build/stackfire}
levels=${SOAK_LEVELS:-40}
level_list=${SOAK_LEVEL_LIST:-}
[[ "$level_list" =~ ^[0-9\ ]*$ ]] || { echo "soak: SOAK_LEVEL_LIST takes level numbers and spaces" >&2; exit 2; }
seconds=${SOAK_SECONDS:-900}
jobs=${SOAK_JOBS:-${STACKFIRE_JOBS:-$(nproc)}}
per_run=${SOAK_PER_RUN:-1}
runs=$(( (matches + per_run - 1) / per_run ))
# Error lines that a sound match may write: a floor destroyed twice in its last moments, and a
# ground unit still firing at a tower that has just lost its last floor (the match is over).
allowed='The specified floor does not exist\.|No random target found!'

[ -x "$binary" ] || { echo "soak: no binary at $binary (build first)" >&2; exit 2; }
if [ -n "${SOAK_LOGS:-}" ]; then
  out=$SOAK_LOGS
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

seq 1 "$runs" | xargs -P "$jobs" -I{} bash -c '
  seed={}; level=$(( (seed - 1) % '"$levels"' + 1 ))
  list=('"$level_list"'); [ ${#list[@]} -gt 0 ] && level=${list[$(( (seed - 1) % ${#list[@]} ))]}
  count=$(( '"$matches"' - (seed - 1) * '"$per_run"' )); [ "$count" -gt '"$per_run"' ] && count='"$per_run"'
  "'"$binary"'" --headless --scene battle --memory-store --autoplay --level "$level" --seed "$seed" \
    --matches "$count" --report-memory --seconds '"$seconds"' > "'"$out"'/$seed.log" 2>&1; echo $? > "'"$out"'/$seed.rc"'

if [ -n "${SOAK_LOGS:-}" ]; then
  for ((seed = 1; seed <= runs; seed++)); do
    grep '^RESULT ' "$out/$seed.log" | sed "s/^/$seed /" || echo "$seed no result line"
  done > "$out/results.txt"
fi

results=0; wins=0; none=0; failed=0; crashes=0
total_time=0
max_time=0
for ((seed = 1; seed <= runs; seed++)); do
  log="$out/$seed.log"
  rc=$(cat "$out/$seed.rc")
  expected=$(( matches - (seed - 1) * per_run )); [ "$expected" -gt "$per_run" ] && expected=$per_run
  # Sums of this run's result lines: results wins time-sum longest.
  read -r r w t m < <(awk '/^RESULT (win|loss) / { n++; if ($2 == "win") w++; t = $NF; sub(/s$/, "", t); s += t; if (t > m) m = t }
                         END { printf "%d %d %.2f %.2f\n", n, w, s, m }' "$log")
  results=$((results + r)); wins=$((wins + w))
  total_time=$(awk -v a="$total_time" -v b="$t" 'BEGIN { printf "%.2f", a + b }')
  max_time=$(awk -v a="$max_time" -v b="$m" 'BEGIN { printf "%.2f", (b > a ? b : a) }')
  if [ "$r" -lt "$expected" ]; then
    none=$((none + expected - r))
    echo "seed $seed: $r of $expected results, then: $(grep -m1 '^RESULT none' "$log" || echo 'no result line') (exit $rc)"
  fi
  if [ "$rc" -ge 128 ]; then
    crashes=$((crashes + 1)); echo "seed $seed: killed by signal $((rc - 128))"
  elif [ "$rc" != 0 ] && [ "$r" -eq "$expected" ]; then
    failed=$((failed + 1)); echo "seed $seed: exit code $rc"
  fi
done

errors=$(cat "$out"/*.log | grep -E '^\[ *[0-9.]+\] ERROR' | sed -E 's/^\[ *[0-9.]+\] ERROR +//' | sort | uniq -c | sort -rn || true)
unexpected=$(grep -vE "$allowed" <<<"$errors" | grep -v '^$' || true)

echo "matches: $matches  results: $results  none: $none  crashes: $crashes  wins: $wins"
if [ "$per_run" -gt 1 ]; then
  # Resident memory after a run's first and last match (kB), averaged over the runs.
  cat "$out"/*.log | awk '/^MEMORY / { m = $3 + 0; if (m == 1) { f += $5; nf++ } if (m > last[FILENAME]) last[FILENAME] = m }
    END { }' >/dev/null
  for ((seed = 1; seed <= runs; seed++)); do grep '^MEMORY ' "$out/$seed.log" | sed -n '1p;$p' | tr '\n' ' '; echo; done |
    awk 'NF >= 10 { first += $5; last += $10; lastMatch += $3 + 0; n++ }
         END { if (n) printf "memory per run: %.1f MB after match 1, %.1f MB after match %d (mean of %d runs)\n", first / n / 1024, last / n / 1024, lastMatch / n, n }'
fi
if [ "$results" -gt 0 ]; then
  awk -v w="$wins" -v r="$results" -v t="$total_time" \
    'BEGIN { printf "win rate: %.1f%%  mean match length: %.1f s of game time\n", 100 * w / r, t / r }'
  echo "longest match: $max_time s (limit $seconds s)"
fi
# Firings per box number and side, summed over every match.
cat "$out"/*.log | grep '^FIRED ' | awk '
  { side = ""; for (i = 2; i <= NF; ++i) { if ($i == "player" || $i == "enemy") { side = $i; continue }
      split($i, kv, "="); n[side, kv[1]] += kv[2]; total[side] += kv[2] } }
  END { for (s = 0; s < 2; ++s) { side = s == 0 ? "player" : "enemy"; line = side " fired:";
          for (b = 1; b <= 6; ++b) line = line sprintf(" box %d %d (%.0f%%)", b, n[side, b], total[side] ? 100 * n[side, b] / total[side] : 0);
          print line } }'
# Turn hand-overs by kind, summed over every match.
cat "$out"/*.log | grep '^HANDOVERS ' | awk '
  { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (!(kv[1] in n)) order[++k] = kv[1]; n[kv[1]] += kv[2] } }
  END { line = "hand-overs:"; for (i = 1; i <= k; ++i) line = line " " order[i] " " n[order[i]]; if (k) print line }'
# Ground units by kind, summed over every match: plays, damage per play, share destroyed by
# a hero.
cat "$out"/*.log | grep '^UNITS ' | awk '
  { kind = ""; for (i = 2; i <= NF; ++i) { if ($i !~ /=/) { kind = $i; if (!(kind in seen)) { seen[kind] = 1; order[++k] = kind } continue }
      split($i, kv, "="); n[kind, kv[1]] += kv[2] } }
  END { for (i = 1; i <= k; ++i) { u = order[i]; p = n[u, "plays"];
          printf "units %s: plays %d  shots %d  hits %d  damage %d (%.1f per play)  destroyed by a hero %d (%.0f%%)\n",
                 u, p, n[u, "shots"], n[u, "hits"], n[u, "damage"], p ? n[u, "damage"] / p : 0, n[u, "hero_kills"],
                 p ? 100 * n[u, "hero_kills"] / p : 0 } }'
# Air strikes, summed over every match: plays, and per play the damage the hits dealt
# (drone bombs, bomber missiles) and the health the heal drones gave back.
cat "$out"/*.log | grep '^STRIKES ' | awk '
  function mean(sum, plays) { return plays ? sprintf("%.1f", sum / plays) : "-" }
  { unit = ""; for (i = 2; i <= NF; ++i) { if ($i !~ /=/) { unit = $i; continue } split($i, kv, "="); n[unit, kv[1]] += kv[2] } }
  END { if (NR == 0) exit
        printf "air strikes: drone %d plays, %d hits, %s damage a play; bomber %d plays, %d hits, %s damage a play; heal %d plays, %s health a play\n",
          n["drone", "plays"], n["drone", "hits"], mean(n["drone", "damage"], n["drone", "plays"]),
          n["bomber", "plays"], n["bomber", "hits"], mean(n["bomber", "damage"], n["bomber", "plays"]),
          n["heal", "plays"], mean(n["heal", "restored"], n["heal", "plays"]) }'
if [ -n "$errors" ]; then
  echo "error lines (count, text):"
  echo "$errors"
fi
if [ "$none" -gt 0 ] || [ "$failed" -gt 0 ] || [ "$crashes" -gt 0 ] || [ -n "$unexpected" ]; then
  echo "soak: FAILED"
  exit 1
fi
echo "soak: ok"
