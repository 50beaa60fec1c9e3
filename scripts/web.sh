#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly) into build-web/ and prints where the page is.
#   bash scripts/web.sh            install, fetch library sources, build the sysroot and the game
#   bash scripts/web.sh --serve    the same, then serves the page on 127.0.0.1 (PORT, default 8080)
#                                  compressed, with its types and caching (scripts/serve_page.py)
#   bash scripts/web.sh --libs     only the cached library sysroot
# The libraries come from Debian's own source packages, built once into build-web/sysroot; a
# second run only rebuilds the game. STACKFIRE_JOBS caps the compile jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
web="$root/build-web"
sysroot="$web/sysroot"
src="$web/src"
jobs=${STACKFIRE_JOBS:-4}
serve=0
libs_only=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    --libs) libs_only=1 ;;
    *) echo "web.sh: unknown argument $arg" >&2; exit 2 ;;
  esac
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# --- toolchain -------------------------------------------------------------------------------
packages=(emscripten nodejs node-acorn cmake ninja-build dpkg-dev python3 fonts-dejavu-core
  nlohmann-json3-dev libfmt-dev libcli11-dev libglm-dev googletest fonttools brotli gzip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's acorn lives where a Node.js from elsewhere does not look; emcc's optimiser needs it.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- library sources ---------------------------------------------------------------------------
source_packages=(box2d libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image zlib)
fetch_sources() {
  mkdir -p "$src/dl"
  local list=/etc/apt/sources.list.d/stackfire-web-src.sources
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  # The source entry lives in its own file and goes away again, leaving apt as it was. apt checks
  # the files against the signed archive index; dpkg-source checks them against the .dsc.
  $sudo tee "$list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  local ok=0
  if $sudo apt-get update -qq && (cd "$src/dl" && apt-get source --download-only -qq "${source_packages[@]}"); then
    ok=1
  fi
  $sudo rm -f "$list"
  $sudo apt-get update -qq || true
  [ "$ok" = 1 ] || { echo "web.sh: could not fetch the library sources" >&2; exit 1; }
}

# Unpacks one source package into $src/<name> (once) and prints the directory.
unpack() {
  local name=$1 dsc
  dsc=$(ls "$src/dl/${name}_"*.dsc 2>/dev/null | head -1)
  [ -n "$dsc" ] || { echo "web.sh: no source package for $name" >&2; exit 1; }
  if [ ! -d "$src/$name" ]; then
    dpkg-source -x "$dsc" "$src/$name" >/dev/null
  fi
  echo "$src/$name"
}

# Configures, builds and installs one CMake library into the sysroot.
build_lib() {
  local name=$1 dir=$2
  shift 2
  echo "== $name"
  emcmake cmake -S "$dir" -B "$web/libs/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
    -DCMAKE_PREFIX_PATH="$sysroot" "$@" >"$web/libs/$name.log" 2>&1 ||
    { tail -30 "$web/libs/$name.log"; exit 1; }
  cmake --build "$web/libs/$name" -j "$jobs" >>"$web/libs/$name.log" 2>&1 ||
    { tail -30 "$web/libs/$name.log"; exit 1; }
  cmake --install "$web/libs/$name" >>"$web/libs/$name.log" 2>&1
}

build_sysroot() {
  local lib_stamp="$sysroot/.complete"
  [ -f "$lib_stamp" ] && return 0
  local t0=$SECONDS
  ls "$src/dl/"*.dsc >/dev/null 2>&1 && [ "$(ls "$src/dl/"*.dsc | wc -l)" -ge ${#source_packages[@]} ] || fetch_sources
  mkdir -p "$web/libs" "$sysroot"
  build_lib box2d "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
  build_lib sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  build_lib freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_lib sdl2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_INSTALL=ON
  build_lib sdl2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_INSTALL=ON
  build_lib sdl2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_INSTALL=ON
  # Its package file asks for libjpeg and libpng even when stb decodes both.
  sed -i -E 's/if\(SDL2IMAGE_(JPG|PNG) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$sysroot/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  touch "$lib_stamp"
  echo "Library sysroot built in $((SECONDS - t0)) s: $sysroot"
}

# GoogleTest for the test suite under node (scripts/web-suite.sh), from Debian's own sources;
# its own stamp, so a sysroot built before it only adds it. It throws the game's kind of
# exceptions (cmake/web.cmake); a sysroot built with the older kind gets it again.
build_gtest() {
  [ -f "$sysroot/.gtest-wasm-exceptions" ] && return 0
  mkdir -p "$web/libs"
  rm -rf "$web/libs/googletest"
  build_lib googletest /usr/src/googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS=-fwasm-exceptions
  touch "$sysroot/.gtest-wasm-exceptions"
}

# zlib (the shared replay links' deflate), from Debian's source package: its own stamp, so a
# sysroot built before it only adds it. Only the in-memory parts are compiled (no gz files).
# FreeType carries an inflate of its own under zlib's names, so this one is built and declared
# with zlib's Z_PREFIX (z_inflate...), and its one internal table that the prefix leaves as it
# is renamed too: the two never meet at link time.
build_zlib() {
  [ -f "$sysroot/.zlib" ] && return 0
  if ! ls "$src/dl/"zlib_*.dsc >/dev/null 2>&1; then
    local all=("${source_packages[@]}")
    source_packages=(zlib)
    fetch_sources
    source_packages=("${all[@]}")
  fi
  local dir
  dir=$(unpack zlib)
  echo "== zlib"
  mkdir -p "$web/libs/zlib" "$sysroot/lib" "$sysroot/include"
  local objects=()
  for part in adler32 crc32 deflate inflate inffast inftrees trees zutil compress uncompr; do
    emcc -O2 -DHAVE_UNISTD_H -DZ_PREFIX -Dz_errmsg=z_z_errmsg -c "$dir/$part.c" -o "$web/libs/zlib/$part.o"
    objects+=("$web/libs/zlib/$part.o")
  done
  emar rcs "$sysroot/lib/libz.a" "${objects[@]}"
  cp "$dir/zlib.h" "$sysroot/include/"
  { printf '#ifndef Z_PREFIX\n#define Z_PREFIX\n#endif\n'; cat "$dir/zconf.h"; } >"$sysroot/include/zconf.h"
  touch "$sysroot/.zlib"
}

build_sysroot
build_gtest
build_zlib
[ "$libs_only" = 1 ] && exit 0

# --- header-only libraries: Debian's, copied so that no host header is on the include path ----
mkdir -p "$sysroot/include"
for dir in fmt nlohmann CLI glm; do
  [ -d "$sysroot/include/$dir" ] || cp -r "/usr/include/$dir" "$sysroot/include/$dir"
done

# --- the game ------------------------------------------------------------------------------------
# The page ships at -Oz, optimised for size: its files stay under 3 MB, and a frame's update +
# draw is a small part of its time in the browser (docs/performance.md); the test suite under
# node (scripts/web-suite.sh) is built in the same tree, at the same level (STACKFIRE_WEB_OPT). Sources compile eight to a unit (CMake's unity
# build), which halves the compile time; the native plain build keeps one unit a source.
opt=${STACKFIRE_WEB_OPT:--Oz}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
t0=$SECONDS
emcmake cmake -S "$root" -B "$web/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="$opt -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="$opt" \
  -DSTACKFIRE_WEB_SYSROOT="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" \
  -DSTACKFIRE_WERROR=$werror -DSTACKFIRE_BENCH=OFF -DBUILD_TESTING=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 \
  -DGTEST_ROOT="$sysroot" >"$web/game-configure.log" 2>&1 || { cat "$web/game-configure.log"; exit 1; }
cmake --build "$web/game" -j "$jobs" --target stackfire
page="$web/game/stackfire.html"
echo "Game built in $((SECONDS - t0)) s: $page"
# Compressed once here, at the strongest settings, so a server only picks the copy the browser
# takes (scripts/serve_page.py); -n keeps the build's time out of the gzip header.
for name in stackfire.html stackfire.js stackfire.wasm stackfire.data; do
  file="$web/game/$name"
  # brotli gives its copy the file's time to the second, which is older than the file's own:
  # touched, so the server (which skips a copy older than its file) takes it.
  [ "$file.br" -nt "$file" ] || { brotli -f -q 11 -o "$file.br" "$file" && touch "$file.br"; }
  [ "$file.gz" -nt "$file" ] || gzip -9 -n -c "$file" >"$file.gz"
  printf '  %9d bytes (%8d gzip, %8d brotli)  %s\n' "$(stat -c %s "$file")" "$(stat -c %s "$file.gz")" \
    "$(stat -c %s "$file.br")" "$file"
done

if [ "$serve" = 1 ]; then
  exec python3 "$root/scripts/serve_page.py" "$web/game" --bind "${BIND:-127.0.0.1}" --port "${PORT:-8080}"
fi
