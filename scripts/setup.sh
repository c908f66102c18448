#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the window and the fuzzing need. Safe to run
# again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libimgui-dev libstb-dev libgl-dev libgl1-mesa-dri
  libbullet-dev librecast-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev
  libglm-dev libtweeny-dev libnotify-dev libnotify-bin libtinygltf-dev
  fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  clang libclang-rt-14-dev libfuzzer-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
