#!/usr/bin/env bash
# Plays autopilot matches headless for every arena and role over a range of seeds and prints the
# balance table: the player's wins, mean catches and deliveries, and when the match was decided,
# as a fraction of the match length, read two ways:
# - lead: the last score change after which the final winner stayed ahead (the last delivery when
#   the runners delivered everything);
# - decided: the same, except that a hunters' win with the runners one delivery short of clearing
#   stayed open until the clock ran out, since that one delivery would have won it outright.
# Usage: scripts/balance-sweep.sh [SEEDS=12] [FIRST_SEED=1]; QUILLFEN_SWEEP_JOBS caps the
# parallel matches (default 4), QUILLFEN_BIN picks the binary (default build/src/quillfen).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seeds="${1:-12}"
first="${2:-1}"
bin="${QUILLFEN_BIN:-$root/build/src/quillfen}"
jobs="${QUILLFEN_SWEEP_JOBS:-4}"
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
    data = json.load(open(os.path.join(arenas, f"Environment_{arena}.json")))
    length, bananas = data["matchLength"], len(data["bananas"])
    start, scores, result = None, [], None
    for line in open(path):
        e = json.loads(line)
        if e["ev"] == "clock" and start is None: start = e["t"]
        elif e["ev"] == "score": scores.append((e["t"], e["runner"], e["hunter"]))
        elif e["ev"] == "result": result = e
    if result is None or start is None: continue
    final_r, final_h = scores[-1][1:] if scores else (0, 0)
    cleared = final_r == bananas  # the last delivery ends the match, whatever the clock says
    lead = lambda r, h: (r > h) - (r < h)
    final = 1 if cleared else lead(final_r, final_h)
    led, before = start, 0
    for t, r, h in scores:
        now = lead(r, h)
        if now != before and (final == 0 or now == final): led = t
        before = now
    if cleared: led = scores[-1][0]
    decided = result["t"] if final < 0 and final_r == bananas - 1 else led
    r = rows.setdefault((int(arena), role), [])
    r.append((result["outcome"] == "win", final_h, final_r, (decided - start) / length, (led - start) / length,
              cleared))
print(f"{'arena':>5} {'role':>6} {'wins':>7} {'catches':>8} {'deliv':>6} {'decided':>8} {'late':>7} "
      f"{'lead':>5} {'late':>7} {'cleared':>8}")
totals = {}
for (arena, role), r in sorted(rows.items()):
    n = len(r)
    wins = sum(x[0] for x in r)
    late = sum(x[3] >= 2 / 3 for x in r)
    late_lead = sum(x[4] >= 2 / 3 for x in r)
    t = totals.setdefault(role, [0, 0, 0, 0])
    t[0] += wins; t[1] += n; t[2] += late; t[3] += late_lead
    print(f"{arena:>5} {role:>6} {wins:>3}/{n:<3} {sum(x[1] for x in r)/n:>8.1f} {sum(x[2] for x in r)/n:>6.1f} "
          f"{sum(x[3] for x in r)/n:>8.2f} {late:>3}/{n:<3} {sum(x[4] for x in r)/n:>5.2f} {late_lead:>3}/{n:<3} "
          f"{sum(x[5] for x in r):>4}/{n}")
for role, (w, n, late, late_lead) in sorted(totals.items()):
    n = max(n, 1)
    print(f"{role}: {w}/{n} wins ({100 * w / n:.0f} %), decided in the last third {late}/{n} ({100 * late / n:.0f} %), "
          f"lead taken for good in the last third {late_lead}/{n} ({100 * late_lead / n:.0f} %)")
EOF
