#!/usr/bin/env bash
# Runs every test program of a build whole, in a shuffled order, several at a time, so that no
# test leans on what another left behind (ctest runs each test in a process of its own).
# A failing program's output names the seed: rerun it with --gtest_shuffle --gtest_random_seed=N.
#   tools/run_shuffled.sh build/test
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/run_shuffled.sh BUILD_DIR}
run_one() {
  local log
  log=$(mktemp)
  if "$1" --gtest_shuffle --gtest_brief=1 >"$log" 2>&1; then
    rm -f "$log"
  else
    echo "== $1 failed in a shuffled run:"
    grep -E 'Randomizing|FAILED|Failure' "$log" | head -40
    rm -f "$log"
    return 1
  fi
}
export -f run_one
find "$build/tests" -maxdepth 1 -name 'tests_*' -type f -executable -print0 |
  xargs -0 -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ {}
echo "every test program passed shuffled"
