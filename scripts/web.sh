#!/usr/bin/env bash
# The browser build: installs emscripten and Chromium from Debian, builds the libraries once
# (web-deps.sh, cached in build-web/deps/) and the game into build-web/site/, a static site:
# index.html, page.js, quillfen.js, quillfen.wasm and quillfen.data (the packed assets).
#   scripts/web.sh            builds
#   scripts/web.sh serve      builds, then serves the site on http://127.0.0.1:8080/ (PORT=...)
#   scripts/web.sh test       builds, then runs the browser tests (tests/web/) in headless Chromium
#   scripts/web.sh bench      builds, then measures the budgets (bench/web.mjs)
# QUILLFEN_JOBS caps the parallel compiles; QUILLFEN_WERROR=1 makes warnings errors;
# QUILLFEN_WEB_OUT builds elsewhere than build-web/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${QUILLFEN_WEB_OUT:-$root/build-web}"
export QUILLFEN_WEB_OUT="$out"
site="$out/site"

packages=(emscripten chromium dpkg-dev tcl fonts-dejavu-core ninja-build cmake nlohmann-json3-dev libglm-dev
          libtweeny-dev libtinygltf-dev libstb-dev)
# A node that is not Debian's brings its own npm (and conflicts with Debian's).
command -v npm > /dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# emcc's JavaScript tools need Debian's node modules (acorn) even under another node.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

"$root/scripts/web-deps.sh"

werror=OFF
[ "${QUILLFEN_WERROR:-0}" = "1" ] && werror=ON
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLFEN_WERROR=$werror > /dev/null
cmake --build "$out" -j "${QUILLFEN_JOBS:-$(nproc)}"
echo "web: the site is in $site"

case "${1:-}" in
  serve)
    port="${PORT:-8080}"
    echo "web: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec node "$root/tests/web/serve.mjs" "$site" "$port"
    ;;
  test)
    exec "$root/tests/web/run.sh" "$site"
    ;;
  bench)
    exec "$root/bench/web.sh" "$site"
    ;;
  "") ;;
  *)
    echo "usage: web.sh [serve|test|bench]" >&2
    exit 2
    ;;
esac
