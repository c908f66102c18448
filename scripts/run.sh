#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the game. Arguments go to quillfen
# (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
dir="$("$root/scripts/build.sh" | tail -n 1)"
exec "$dir/src/quillfen" "$@"
