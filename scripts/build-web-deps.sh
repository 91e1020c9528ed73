#!/usr/bin/env bash
# Builds the libraries of the web version from Debian's source packages, once per version:
# SDL2 (its browser back end), SDL2_ttf with FreeType, SDL2_mixer (WAVE only), SDL2_image (PNG
# writing only), Box2D and SQLite, installed under build/web-deps/prefix.
# Prints the environment the web build needs (see scripts/web-env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD/build/web-deps"
source scripts/web-env.sh
scripts/install-web-tools.sh
jobs="${FLETCHMOOR_WEB_JOBS:-$(nproc)}"
prefix="$root/prefix"
mkdir -p "$root/src" "$root/stamps" "$prefix"

# The browser toolchain's prebuilt system libraries, copied (linked) where this build may add to them.
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"')
if [ ! -f "$root/stamps/em-cache-$emscripten_version" ]; then
  rm -rf "$EM_CACHE"
  cp -rl /usr/share/emscripten/cache "$EM_CACHE" 2>/dev/null || cp -r /usr/share/emscripten/cache "$EM_CACHE"
  rm -f "$EM_CACHE/cache.lock"
  touch "$root/stamps/em-cache-$emscripten_version"
fi

# Unpacks the upstream tarball of a Debian source package; echoes the folder.
fetch_source() {
  local package=$1 version folder
  version=$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2; exit}')
  [ -n "$version" ] || { echo "no source package $package (is the deb-src entry there?)" >&2; exit 1; }
  folder="$root/src/$package-$version"
  if [ ! -d "$folder" ]; then
    local download
    download=$(mktemp -d "$root/src/download.XXXXXX")
    (cd "$download" && apt-get source -qq -o APT::Sandbox::User=root --download-only "$package" >/dev/null)
    mkdir -p "$folder.tmp"
    tar -xf "$(ls "$download"/*.orig.tar.* | grep -v '\.asc$' | grep -v -- '-ft2' | head -1)" \
      -C "$folder.tmp" --strip-components=1
    rm -rf "$download"
    mv "$folder.tmp" "$folder"
  fi
  echo "$folder"
}

# Runs "build_NAME SOURCE" unless this version of the package is built already.
build() {
  local name=$1 package=$2 source stamp
  source=$(fetch_source "$package")
  stamp="$root/stamps/$(basename "$source")"
  [ -f "$stamp" ] && return 0
  echo "web: building $(basename "$source")"
  rm -rf "$root/build-$name"
  "build_$name" "$source" "$root/build-$name" > "$root/build-$name.log" 2>&1 ||
    { tail -30 "$root/build-$name.log"; echo "web: building $name failed (log: $root/build-$name.log)" >&2; exit 1; }
  rm -rf "$root/build-$name"
  touch "$stamp"
}

cmake_web() {
  emcmake cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2 "${@:3}"
  cmake --build "$2" -j"$jobs"
  cmake --install "$2"
}

build_sdl2() {
  # SDL's own configuration for the browser, compiled directly: its CMake probes take minutes
  # under the browser compiler. Only what the game uses, with the browser's back ends.
  local src="$1/src" parts=()
  for d in . atomic audio cpuinfo dynapi events file haptic joystick libm locale misc power render \
      render/opengles2 render/software sensor stdlib thread timer video video/yuv2rgb \
      audio/emscripten audio/dummy audio/disk video/emscripten video/dummy filesystem/emscripten haptic/dummy \
      joystick/emscripten loadso/dlopen power/emscripten sensor/dummy thread/generic timer/unix \
      locale/emscripten misc/emscripten; do
    parts+=("$src/$d"/*.c)
  done
  mkdir -p "$2"
  printf '%s\n' "${parts[@]}" | xargs -P "$jobs" -I{} sh -c \
    'emcc -O2 -w -I"$0/include" -c "$1" -o "$2/$(echo "$1" | md5sum | cut -c1-16).o"' "$1" {} "$2"
  emar rcs "$2/libSDL2.a" "$2"/*.o
  mkdir -p "$prefix/lib" "$prefix/include/SDL2"
  cp "$2/libSDL2.a" "$prefix/lib/"
  cp "$1"/include/*.h "$prefix/include/SDL2/"
  # The libraries below find SDL through CMake.
  mkdir -p "$prefix/lib/cmake/SDL2"
  cat > "$prefix/lib/cmake/SDL2/SDL2Config.cmake" <<CONFIG
add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "$prefix/lib/libSDL2.a"
  INTERFACE_INCLUDE_DIRECTORIES "$prefix/include;$prefix/include/SDL2")
add_library(SDL2::SDL2-static ALIAS SDL2::SDL2)
set(SDL2_FOUND TRUE)
set(SDL2_VERSION 2.26.5)
set(SDL2_INCLUDE_DIRS "$prefix/include/SDL2")
set(SDL2_LIBRARIES SDL2::SDL2)
CONFIG
  echo 'set(PACKAGE_VERSION 2.26.5)
set(PACKAGE_VERSION_COMPATIBLE TRUE)' > "$prefix/lib/cmake/SDL2/SDL2ConfigVersion.cmake"
}

build_freetype() {
  cmake_web "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_ttf() {
  cmake_web "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_mixer() {
  # The game's sounds are made in memory as WAVE: no decoders.
  cmake_web "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}

build_image() {
  # Only PNG writing (screenshots and the share picture), which needs no image library.
  local formats=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do formats+=("-DSDL2IMAGE_$f=OFF"); done
  cmake_web "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${formats[@]}"
}

build_box2d() {
  cmake_web "$1" "$2" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_sqlite() {
  # The amalgamation is generated by the native tools, then compiled for the browser.
  mkdir -p "$2" && cd "$2"
  "$1/configure" --disable-tcl --disable-readline >/dev/null
  make -j"$jobs" sqlite3.c sqlite3.h
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs libsqlite3.a sqlite3.o
  mkdir -p "$prefix/lib" "$prefix/include"
  cp libsqlite3.a "$prefix/lib/" && cp sqlite3.h "$prefix/include/"
  cp "$1/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || true
}

build sdl2 libsdl2
build freetype freetype
build ttf libsdl2-ttf
build mixer libsdl2-mixer
build image libsdl2-image
build box2d box2d
build sqlite sqlite3
# The JSON library is headers only: the Debian copy serves both builds.
mkdir -p "$prefix/include"
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
