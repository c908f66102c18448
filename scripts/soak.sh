#!/usr/bin/env bash
# The soak: for a bounded time, whole headless matches (both roles, every arena, a spread of
# seeds) and headless flows (throw-away and on-disk stores) run in parallel on the sanitizer build
# (build-sanitize/, made by `./scripts/test.sh --sanitize`); any sanitizer report, non-zero exit or
# match without a result fails. Then the long run: the flow's loop round after round in one
# process on the normal build (build/), whose peak memory must not grow from the tenth round to
# the last by more than one 128 kB step of the C library's heap.
#   QUILLFEN_SOAK_SECONDS  time for starting runs (default 240); runs started go on to their end
#   QUILLFEN_SOAK_ROUNDS   rounds of the long run (default 100)
#   QUILLFEN_SOAK_JOBS     runs at once (default: every core)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sanitized="$root/build-sanitize/src/quillfen"
normal="$root/build/src/quillfen"
seconds="${QUILLFEN_SOAK_SECONDS:-240}"
rounds="${QUILLFEN_SOAK_ROUNDS:-100}"
jobs="${QUILLFEN_SOAK_JOBS:-$(nproc)}"
for binary in "$sanitized" "$normal"; do
  [ -x "$binary" ] || { echo "soak: $binary is missing: run ./scripts/test.sh and ./scripts/test.sh --sanitize" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Run n: six matches (runner and hunter on each arena) for every two flows.
arguments() {
  local n=$1 seed=$((7919 * $1 % 100000))
  case $((n % 8)) in
    6) echo "--headless --flow --seed $seed" ;;
    7) echo "--headless --flow --seed $seed --data-dir $work/data-$n" ;;
    *) local m=$((n % 8)) roles=(runner hunter)
       echo "--headless --match --role ${roles[$((m % 2))]} --arena $((m / 2)) --seed $seed --autoplay" ;;
  esac
}
run() {
  local n=$1 rc=0
  # shellcheck disable=SC2046  # the arguments are words
  timeout 900 "$sanitized" $(arguments "$n") > "$work/$n.out" 2> "$work/$n.err" || rc=$?
  echo "$rc" > "$work/$n.rc"
}

deadline=$((SECONDS + seconds))
started=0
while [ "$SECONDS" -lt "$deadline" ]; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$started" &
  started=$((started + 1))
done
wait

matches=0 flows=0
for ((n = 0; n < started; n++)); do
  rc="$(cat "$work/$n.rc")"
  problem=""
  if [ "$rc" != 0 ]; then problem="exit code $rc"
  elif grep -qE 'Sanitizer|runtime error:' "$work/$n.err"; then problem="a sanitizer report"
  elif [ $((n % 8)) -ge 6 ]; then grep -q '^flow=ok ' "$work/$n.out" || problem="no flow=ok"
  else grep -qE 'outcome=(win|lose) ' "$work/$n.out" || problem="no result"
  fi
  if [ -n "$problem" ]; then
    echo "soak: quillfen $(arguments "$n") failed with $problem" >&2
    cat "$work/$n.out" >&2
    tail -n 40 "$work/$n.err" >&2
    exit 1
  fi
  if [ $((n % 8)) -ge 6 ]; then flows=$((flows + 1)); else matches=$((matches + 1)); fi
done
echo "soak: $matches matches and $flows flows under the sanitizers in ${seconds} s, each with a result"

"$normal" --headless --flow --seed 7 --rounds "$rounds" > "$work/long.out"
peak() { sed -n "s/.* round=$1 peak_rss_kb=\([0-9]*\)$/\1/p" "$work/long.out"; }
tenth="$(peak 10)" last="$(peak "$rounds")"
# Within one step of the C library's heap (128 kB): the same objects, grown only by where they lie.
if [ -z "$tenth" ] || [ -z "$last" ] || [ "$last" -gt $((tenth + 128)) ]; then
  echo "soak: the long run's peak memory grew from ${tenth:-?} kB at round 10 to ${last:-?} kB at round $rounds" >&2
  exit 1
fi
echo "soak: long run of $rounds rounds in one process: peak memory $tenth kB at round 10, $last kB at round $rounds"
