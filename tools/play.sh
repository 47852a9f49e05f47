#!/usr/bin/env bash
# Sets up, builds in Release, starts the local game server and opens the game against it.
# With --web: builds the browser edition instead and serves it from the local game server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIX_BUILD_TESTS=OFF -DTARVIX_BUILD_BENCH=OFF
if [[ "${1:-}" == "--web" ]]; then
  bash tools/web/build.sh
  cmake --build build/release --target tarvix-server
  data="${XDG_DATA_HOME:-$HOME/.local/share}/tarvix-server"
  port="${TARVIX_WEB_PORT:-8080}"
  mkdir -p "$data"
  # Plain HTTP on loopback: browsers treat 127.0.0.1 as secure, which the page's threads need.
  echo "the game is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec build/release/server/tarvix-server --data-dir "$data" --listen "127.0.0.1:$port" --plain-http \
    --web-root build/web/site
fi
cmake --build build/release --target tarvix tarvix-server
exec bash tools/run_local.sh build/release "$@"
