#!/usr/bin/env bash
# Plays autopilot matches headless for every arena and role over a range of seeds and prints the
# balance table: the player's wins, mean catches and deliveries, and when the match was decided
# (the last score change after which the final winner stayed ahead, or the last delivery when
# the runners delivered everything), as a fraction of the match length.
# Usage: scripts/balance-sweep.sh [SEEDS=12] [FIRST_SEED=1]; QUILLFEN_SWEEP_JOBS caps the
# parallel matches (default 6), QUILLFEN_BIN picks the binary (default build/src/quillfen).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seeds="${1:-12}"
first="${2:-1}"
bin="${QUILLFEN_BIN:-$root/build/src/quillfen}"
jobs="${QUILLFEN_SWEEP_JOBS:-6}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

arenas=()
for f in "$root"/assets/arenas/Environment_*.json; do
  n="${f##*Environment_}"
  arenas+=("${n%.json}")
done

for a in "${arenas[@]}"; do
  for role in runner hunter; do
    for ((s = first; s < first + seeds; s++)); do
      echo "$a $role $s"
    done
  done
done | BIN="$bin" OUT="$out" xargs -P "$jobs" -L 1 sh -c \
  '"$BIN" --headless --match --autoplay --memory-store --arena "$0" --role "$1" --seed "$2" \
     --trace "$OUT/$0-$1-$2.jsonl" > /dev/null 2>&1' ||
  echo "some matches failed; the table leaves them out" >&2

python3 - "$out" "$root/assets/arenas" <<'EOF'
import glob, json, os, sys
out, arenas = sys.argv[1], sys.argv[2]
rows = {}
for path in sorted(glob.glob(os.path.join(out, "*.jsonl"))):
    arena, role, seed = os.path.basename(path)[:-6].split("-")
    length = json.load(open(os.path.join(arenas, f"Environment_{arena}.json")))["matchLength"]
    start, scores, result = None, [], None
    for line in open(path):
        e = json.loads(line)
        if e["ev"] == "clock" and start is None: start = e["t"]
        elif e["ev"] == "score": scores.append((e["t"], e["runner"], e["hunter"]))
        elif e["ev"] == "result": result = e
    if result is None or start is None: continue
    final_r, final_h = scores[-1][1:] if scores else (0, 0)
    cleared = result["t"] - start < length - 0.5  # every banana delivered before the clock ran out
    lead = lambda r, h: (r > h) - (r < h)
    final = 1 if cleared else lead(final_r, final_h)
    decided, before = start, 0
    for t, r, h in scores:
        now = lead(r, h)
        if now != before and (final == 0 or now == final): decided = t
        before = now
    if cleared: decided = scores[-1][0]
    frac = (decided - start) / length
    r = rows.setdefault((int(arena), role), [])
    r.append((result["outcome"] == "win", final_h, final_r, frac, cleared))
print(f"{'arena':>5} {'role':>6} {'wins':>6} {'catches':>8} {'deliv':>6} {'decided':>8} {'late':>5} {'cleared':>7}")
totals = {}
for (arena, role), r in sorted(rows.items()):
    n = len(r)
    wins = sum(x[0] for x in r)
    late = sum(x[3] >= 2 / 3 for x in r)
    totals.setdefault(role, [0, 0])
    totals[role][0] += wins; totals[role][1] += n
    print(f"{arena:>5} {role:>6} {wins:>3}/{n:<2} {sum(x[1] for x in r)/n:>8.1f} "
          f"{sum(x[2] for x in r)/n:>6.1f} {sum(x[3] for x in r)/n:>8.2f} {late:>2}/{n:<2} "
          f"{sum(x[4] for x in r):>5}/{n}")
for role, (w, n) in sorted(totals.items()):
    print(f"{role}: {w}/{n} wins ({100 * w / max(n, 1):.0f} %)")
EOF
