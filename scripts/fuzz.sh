#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/) and runs each for a bounded time, starting from its
# seed corpus (tests/fuzz/corpus/NAME/, read only; new inputs go to build-fuzz/corpus/NAME/).
#   QUILLFEN_FUZZ_SECONDS  seconds per target (default 60)
#   QUILLFEN_JOBS          parallel compiles (default: every core)
#   QUILLFEN_FUZZ_JOBS     targets run at once (default: every core)
# A crash stops the run with the target's name and the input that crashed it
# (build-fuzz/artifacts/NAME-crash-...): copy that file into tests/fuzz/corpus/NAME/ and it
# becomes a regression case of the unit tests (fuzz_corpus_NAME).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-fuzz"
seconds="${QUILLFEN_FUZZ_SECONDS:-60}"
"$root/scripts/setup.sh"
# -O1 with line tables only: quick to build on a small CI machine, asserts kept, stacks readable.
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLFEN_FUZZ=ON \
  -DQUILLFEN_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" > /dev/null
cmake --build "$dir" --target quillfen_fuzz_targets -j "${QUILLFEN_JOBS:-$(nproc)}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$dir/artifacts"
# Targets run side by side, one a core: each still gets its whole time, and a two-core CI machine
# spends half the wall time on the step.
jobs="${QUILLFEN_FUZZ_JOBS:-$(nproc)}"
fuzz_one() {
  local name=$1 log="$dir/artifacts/$1.log" rc=0
  mkdir -p "$dir/corpus/$name"
  "$dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$name-" "$dir/corpus/$name" "$root/tests/fuzz/corpus/$name" > "$log" 2>&1 || rc=$?
  echo "$rc" > "$dir/artifacts/$name.rc"
}
names=()
for source in "$root"/tests/fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  [ "$name" = ReplayMain ] && continue
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$name" &
done
wait
for name in "${names[@]}"; do
  log="$dir/artifacts/$name.log"
  if [ "$(cat "$dir/artifacts/$name.rc")" != 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: $name FAILED; the input is in $dir/artifacts/ (add it to tests/fuzz/corpus/$name/)" >&2
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz: $name ok: $runs inputs in ${seconds} s ($(( runs / seconds )) per second)"
done
