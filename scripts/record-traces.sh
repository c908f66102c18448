#!/usr/bin/env bash
# Records the match traces of a fixed set of runs (both roles, every arena, with and without the
# autopilot, and the headless flow) into one folder, one file a run. A refactoring that must not
# change behaviour leaves them byte-identical: record before, record after, compare.
#   scripts/record-traces.sh OUT_DIR [BINARY]        records
#   scripts/record-traces.sh --compare DIR_A DIR_B   lists the runs whose traces differ
set -euo pipefail
if [ "${1:-}" = "--compare" ]; then
  status=0
  for a in "$2"/*.jsonl; do
    b="$3/$(basename "$a")"
    if ! cmp -s "$a" "$b"; then echo "differs: $(basename "$a")"; status=1; fi
  done
  [ $status -eq 0 ] && echo "all $(ls "$2"/*.jsonl | wc -l) traces identical"
  exit $status
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: record-traces.sh OUT_DIR [BINARY]}"
bin="${2:-$root/build/src/quillfen}"
mkdir -p "$out"
seeds=(1 7 42)
arenas=$(ls "$root/assets/arenas" | grep -c '^Environment_.*\.json$')
for seed in "${seeds[@]}"; do
  for role in runner hunter; do
    for ((arena = 0; arena < arenas; ++arena)); do
      "$bin" --headless --match --role "$role" --arena "$arena" --seed "$seed" \
        --trace "$out/match-$role-$arena-$seed.jsonl" > /dev/null
      "$bin" --headless --match --role "$role" --arena "$arena" --seed "$seed" --autoplay \
        --trace "$out/match-$role-$arena-$seed-autoplay.jsonl" > /dev/null
    done
  done
  "$bin" --headless --flow --seed "$seed" --trace "$out/flow-$seed.jsonl" > /dev/null
done
echo "$out"
