#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays a headless match with the installed program,
# from a folder that is neither the prefix nor the source tree, with no asset folder named.
#   check-install.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: check-install.sh BUILD_DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/quillfen share/quillfen/arenas/Environment_0.json share/applications/quillfen.desktop \
            share/icons/hicolor/scalable/apps/org.quillfen.Quillfen.svg \
            share/metainfo/org.quillfen.Quillfen.metainfo.xml; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
mkdir "$work/elsewhere"
cd "$work/elsewhere"
out="$(env -u QUILLFEN_ASSETS QUILLFEN_DATA_DIR="$work/data" "$prefix/bin/quillfen" --headless --match \
       --role runner --arena 0 --seed 7 --autoplay)"
echo "$out"
case "$out" in
  *"outcome=win"* | *"outcome=lose"*) ;;
  *) echo "the installed program played no match to its end"; exit 1 ;;
esac
