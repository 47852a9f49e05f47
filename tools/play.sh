#!/usr/bin/env bash
# Sets up, builds in Release, starts the local game server and opens the game against it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIX_BUILD_TESTS=OFF -DTARVIX_BUILD_BENCH=OFF
cmake --build build/release --target tarvix tarvix-server
exec bash tools/run_local.sh build/release "$@"
