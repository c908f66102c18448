#!/usr/bin/env bash
# Builds the browser build's libraries with emscripten from Debian's own source packages (SDL2,
# Bullet, Recast/Detour, SQLite, Dear ImGui, pugixml) and copies the header-only packages, into
# build-web/deps/ (prefix/ holds the results). Each library is built once: a finished one leaves a
# stamp and is skipped on the next run. Used by web.sh.
#
# The source packages come through a private apt configuration in build-web/deps/apt/ whose deb-src
# entries are made from the machine's own apt sources, so the system's apt state is left alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${QUILLFEN_WEB_OUT:-$root/build-web}/deps"
prefix="$deps/prefix"
jobs="${QUILLFEN_JOBS:-$(nproc)}"
mkdir -p "$deps/src" "$prefix/include" "$prefix/lib"

apt_dir="$deps/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")

# deb-src twins of every enabled deb entry of the machine (one-line lists and deb822 files).
private_apt() {
  [ -f "$apt_dir/ready" ] && return
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : > "$apt_dir/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"
  done
  apt-get "${apt_opts[@]}" update -q
  touch "$apt_dir/ready"
}

# Unpacks source package $1 into deps/src/ and prints its folder.
fetch() {
  local pkg="$1" dir
  dir="$(find "$deps/src/$pkg" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)"
  if [ -z "$dir" ]; then
    private_apt >&2
    mkdir -p "$deps/src/$pkg"
    (cd "$deps/src/$pkg" && apt-get "${apt_opts[@]}" source -q "$pkg" >&2)
    dir="$(find "$deps/src/$pkg" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  fi
  echo "$dir"
}

done_stamp() { [ -f "$deps/$1.done" ]; }
stamp() { touch "$deps/$1.done"; echo "web-deps: $1 built"; }

cmake_dep() {  # name source-folder cmake-options...
  local name="$1" src="$2"; shift 2
  emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$deps/build/$name" -j "$jobs"
  cmake --install "$deps/build/$name"
}

dep_sdl2() {
  cmake_dep sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

dep_bullet() {
  cmake_dep bullet "$(fetch bullet)" -DBUILD_SHARED_LIBS=OFF -DBUILD_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF
}

dep_recast() {
  cmake_dep recast "$(fetch recastnavigation)" -DBUILD_SHARED_LIBS=OFF \
    -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
}

dep_pugixml() {
  cmake_dep pugixml "$(fetch pugixml)" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF
}

# SQLite's source package is the full tree; its amalgamation is generated on the host (tclsh).
dep_sqlite3() {
  src="$(fetch sqlite3)"
  mkdir -p "$deps/build/sqlite3"
  (cd "$deps/build/sqlite3" && "$src/configure" && make sqlite3.c)
  # One page holds the store, alone: in exclusive locking mode WAL keeps its index in memory
  # rather than in a mapped -shm file, whose writes the page's file system never sees (a reload
  # would read an old index and miss the latest writes).
  emcc -O2 -c "$deps/build/sqlite3/sqlite3.c" -o "$deps/build/sqlite3/sqlite3.o" \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DEFAULT_LOCKING_MODE=1
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite3/sqlite3.o"
  cp "$deps/build/sqlite3/sqlite3.h" "$prefix/include/"
}

# Dear ImGui: the core and the SDL2 and OpenGL 3 backends, the latter on its GLES 3 (WebGL2) path.
dep_imgui() {
  src="$(fetch imgui)"
  obj="$deps/build/imgui"
  mkdir -p "$obj" "$prefix/include/imgui/backends"
  for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo misc/cpp/imgui_stdlib \
           backends/imgui_impl_sdl backends/imgui_impl_opengl3; do
    [ -f "$src/$f.cpp" ] || continue
    em++ -O2 -c "$src/$f.cpp" -o "$obj/$(basename "$f").o" -I"$src" -I"$prefix/include/SDL2" \
      -DIMGUI_IMPL_OPENGL_ES3
  done
  emar rcs "$prefix/lib/libimgui.a" "$obj"/*.o
  cp "$src"/*.h "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"
}

# Header-only packages, each copied on its own: the system's include folder on emcc's path would
# pull glibc's headers in.
dep_headers() {
  h="$prefix/include"
  cp -r /usr/include/nlohmann /usr/include/glm /usr/include/tweeny "$h/"
  cp /usr/include/tiny_gltf.h "$h/"
  mkdir -p "$h/stb" "$deps/build/stb" && cp /usr/include/stb/*.h "$h/stb/"
  # Debian's libstb carries the image reader's and writer's code; here it is compiled.
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' \
    > "$deps/build/stb/stb.c"
  emcc -O2 -c "$deps/build/stb/stb.c" -I"$h/stb" -o "$deps/build/stb/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$deps/build/stb/stb.o"
}

# The libraries build at once (their configure steps mostly wait on emcc's start-up), ImGui after
# SDL2, whose headers its backend needs; each one's output goes to deps/NAME.log, shown when it
# fails.
chains=("sdl2 imgui" bullet recast pugixml sqlite3 headers)
build_chain() {
  for name in $1; do
    done_stamp "$name" && continue
    # Started on its own so that its first failing command stops it (set -e holds there).
    "dep_$name" >> "$deps/$name.log" 2>&1 &
    if ! wait "$!"; then
      echo "web-deps: $name failed; the end of its log:" >&2
      tail -n 30 "$deps/$name.log" >&2
      return 1
    fi
    stamp "$name"
  done
}
private_apt
pids=()
for chain in "${chains[@]}"; do
  build_chain "$chain" &
  pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
