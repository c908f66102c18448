#!/usr/bin/env bash
# The browser tests: puppeteer-core (pinned, installed into build-web/npm/) drives Debian's
# headless Chromium on the site. Usage: tests/web/run.sh SITE_DIR (web.sh test passes it).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="$(cd "${1:?usage: run.sh SITE_DIR}" && pwd)"
"$here/install.sh"
export SITE="$site" NATIVE="${NATIVE:-$root/build/src/quillfen}"
exec node --test --test-concurrency=1 "$here/browser.test.mjs"
