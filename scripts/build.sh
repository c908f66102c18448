#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize). Used by run.sh and test.sh.
# QUILLFEN_JOBS caps the parallel compiles (default: every core); QUILLFEN_WERROR=1 makes warnings
# errors (CI sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-sanitize"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DQUILLFEN_SANITIZE=ON -DQUILLFEN_BENCH=OFF)
fi
if [ "${QUILLFEN_WERROR:-0}" = "1" ]; then flags+=(-DQUILLFEN_WERROR=ON); else flags+=(-DQUILLFEN_WERROR=OFF); fi
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" > /dev/null
cmake --build "$dir" -j "${QUILLFEN_JOBS:-$(nproc)}"
echo "$dir"
