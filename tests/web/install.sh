#!/usr/bin/env bash
# Installs the pinned puppeteer-core into build-web/npm/ once (it downloads no browser: the tests
# use Debian's Chromium) and links it where the test modules look.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
npm_dir="${QUILLFEN_WEB_OUT:-$here/../../build-web}/npm"
version=24.40.0
if [ "$(node -p "require('$npm_dir/node_modules/puppeteer-core/package.json').version" 2>/dev/null)" != "$version" ]; then
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-audit --no-fund --loglevel=error "puppeteer-core@$version" > /dev/null
fi
ln -sfn "$npm_dir/node_modules" "$here/node_modules"
