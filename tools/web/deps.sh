#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's source packages, once, into a cache
# outside the work tree (keyed by the source versions, the compiler and this script), and prints
# the prefix they were installed into. Emscripten's own ports download at build time, which this
# project cannot rely on, so every library comes from the same archive as the desktop build's.
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${TARVIX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvix-web}
jobs=${JOBS:-$(nproc)}
# Debian's emscripten finds its JavaScript helpers (acorn) where Debian's Node.js keeps modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Source package and the version to build. Versions are pinned so the cache key is stable; each is
# one that bookworm or its updates carry as source.
sources=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  harfbuzz=6.0.0+dfsg-3
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libogg=1.3.5-3
  libvorbis=1.3.7-1
  libsdl2-mixer=2.6.2+dfsg-2
  fribidi=1.0.8-2.1
  openssl=3.0.17-1~deb12u2
)

# Raise when a recipe below changes what gets built.
recipe=1
key=$( { printf '%s\n' "${sources[@]}"; emcc --version | head -1; echo "$recipe"; } | sha256sum | cut -c1-16)
prefix=$cache/$key/prefix
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

work=$cache/$key/src
mkdir -p "$work" "$prefix"
log=$cache/$key/build.log
: >"$log"
exec 3>&1 1>>"$log" 2>&1
trap 'echo "failed; the end of $log:" >&3; tail -25 "$log" >&3' ERR

# A private apt state with deb-src entries copied from the machine's deb ones, so the machine's own
# apt configuration is left as it is.
apt_dir=$cache/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f $f ]] && sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
if [[ -f /etc/apt/sources.list ]]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/parts/main.list"
fi
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
apt-get "${apt_opts[@]}" update -qq

fetch() {  # fetch PACKAGE=VERSION: unpacks the source into $work/PACKAGE and prints its folder
  local name=${1%%=*}
  if [[ ! -d $work/$name ]]; then
    mkdir -p "$work/dl.$name"
    (cd "$work/dl.$name" && apt-get "${apt_opts[@]}" source --download-only -qq "$1" >&2 &&
     dpkg-source --no-check -x ./*.dsc "$work/$name" >&2)
    rm -rf "$work/dl.$name"
  fi
  echo "$work/$name"
}

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
export PKG_CONFIG_PATH=$PKG_CONFIG_LIBDIR
export EM_PKG_CONFIG_PATH=$PKG_CONFIG_LIBDIR  # emconfigure and emcmake replace the two above with it
common_flags="-O2 -pthread"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="$common_flags" -DCMAKE_CXX_FLAGS="$common_flags"
  -DCMAKE_POLICY_DEFAULT_CMP0074=NEW)

cmake_build() {  # cmake_build SOURCE_DIR [cmake options...]
  local src=$1; shift
  emcmake cmake -S "$src" -B "$src/build-web" "${cmake_common[@]}" "$@"
  cmake --build "$src/build-web" -j "$jobs"
  cmake --install "$src/build-web"
}

# step NAME COMMAND...: runs a build step once; a finished step is skipped on the next run.
step() {
  local name=$1; shift
  [[ -f $prefix/.done-$name ]] && return 0
  echo "== $name" >&3; echo "== $name $(date +%T)"
  "$@"
  touch "$prefix/.done-$name"
}

# configure_build SOURCE_DIR [configure options...]: autotools, static only. The host names a
# 32-bit target that these packages' older config.sub knows, so configure cross-compiles.
configure_build() {
  local src=$1; shift
  (cd "$src" && emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" --disable-shared --enable-static \
     CFLAGS="$common_flags" "$@" && emmake make -j "$jobs" && emmake make install)
}
sdl_opts=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

zlib() {
  local src; src=$(fetch "${sources[0]}")
  (cd "$src" && CFLAGS="$common_flags" emconfigure ./configure --static --prefix="$prefix" &&
   emmake make -j "$jobs" libz.a && emmake make install)
}
libpng() {
  cmake_build "$(fetch "${sources[1]}")" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DM_LIBRARY=
}
freetype() {
  cmake_build "$(fetch "${sources[2]}")" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1
}
harfbuzz() {
  cmake_build "$(fetch "${sources[3]}")" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_TESTS=OFF
}
sdl2() {
  cmake_build "$(fetch "${sources[4]}")" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
}
# Its CMake checks read type sizes out of a native binary, which a wasm one is not.
libogg() { configure_build "$(fetch "${sources[7]}")"; }
libvorbis() { cmake_build "$(fetch "${sources[8]}")" -DOGG_ROOT="$prefix"; }
sdl2_ttf() {
  cmake_build "$(fetch "${sources[5]}")" "${sdl_opts[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=ON
}
sdl2_image() {
  cmake_build "$(fetch "${sources[6]}")" "${sdl_opts[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BACKEND_STB=OFF
}
sdl2_mixer() {
  cmake_build "$(fetch "${sources[9]}")" "${sdl_opts[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON
}
# The SDL2 satellites' CMake installs no pkg-config file for emscripten; the game finds every
# library through pkg-config, so each gets one naming what it links statically.
pc_file() {  # pc_file NAME VERSION LIBRARY REQUIRES_PRIVATE
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the browser edition
Version: $2
Requires: sdl2
Requires.private: $4
Libs: -L\${libdir} -l$3
Cflags: -I\${includedir}/SDL2
PC
}
sdl2_pc_files() {
  pc_file SDL2_ttf 2.20.1 SDL2_ttf "freetype2 harfbuzz"
  pc_file SDL2_image 2.6.3 SDL2_image "libpng16"
  pc_file SDL2_mixer 2.6.2 SDL2_mixer "vorbisfile vorbis ogg"
}
fribidi() { configure_build "$(fetch "${sources[10]}")" --disable-docs; }
libcrypto() {
  local src; src=$(fetch "${sources[11]}")
  (cd "$src" && CC=emcc AR=emar RANLIB=emranlib CFLAGS="$common_flags" ./Configure linux-generic32 no-asm \
     no-threads no-shared no-dso no-engine no-tests no-sock no-ui-console no-afalgeng no-async \
     --prefix="$prefix" --libdir=lib &&
   make -j "$jobs" build_generated && make -j "$jobs" libcrypto.a &&
   cp libcrypto.a "$prefix/lib/" && cp -r include/openssl "$prefix/include/")
}
# nlohmann/json is header-only: the desktop's copy serves the web build as well.
nlohmann_json() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

for name in zlib libpng freetype harfbuzz sdl2 libogg libvorbis sdl2_ttf sdl2_image sdl2_mixer fribidi \
            sdl2_pc_files libcrypto nlohmann_json; do
  step "$name" "$name"
done
touch "$prefix/.complete"
echo "$prefix" >&3
