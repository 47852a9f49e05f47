#!/usr/bin/env bash
# Builds the browser edition into build/web/site: index.html, tarvix.js, .wasm, .worker.js and the
# preloaded .data file. The libraries come from tools/web/deps.sh (built once, then cached).
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
prefix=$(bash tools/web/deps.sh)
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
export PKG_CONFIG_PATH=$PKG_CONFIG_LIBDIR
export EM_PKG_CONFIG_PATH=$PKG_CONFIG_LIBDIR  # emconfigure and emcmake replace the two above with it
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIX_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DOPENSSL_ROOT_DIR="$prefix" -DOPENSSL_USE_STATIC_LIBS=ON >/dev/null
cmake --build build/web --target tarvix
echo "web build: $(pwd)/build/web/site"
