#!/usr/bin/env bash
# Builds the browser edition and plays it in headless Chromium against tarvix-server (the one of
# the test build, which must exist: tools/test.sh builds it first). Screenshots: build/web/shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/web/build.sh
mkdir -p build/web/npm
if [[ ! -d build/web/npm/node_modules/playwright-core ]]; then
  (cd build/web/npm && npm install --silent --no-audit --no-fund playwright-core@1.57.0 >/dev/null)
fi
NODE_PATH=$PWD/build/web/npm/node_modules node tests/web/browser_test.cjs \
  build/test/server/tarvix-server build/web/site build/web/shots
