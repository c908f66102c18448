#!/usr/bin/env bash
# The browser build's budgets (bench/web.mjs) on a built site: bench/web.sh SITE_DIR
# (scripts/web.sh bench builds the site and runs this).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../tests/web/install.sh"
exec node "$here/web.mjs" "${1:?usage: web.sh SITE_DIR}"
