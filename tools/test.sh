#!/usr/bin/env bash
# Sets up, builds everything with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Includes that break the layering of ARCHITECTURE.md fail the run before anything builds.
python3 tools/check_layers.py
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_WERROR=ON
cmake --build build/test
# A throw-away PostgreSQL cluster for the server's store tests; stopped on exit.
source tools/pg_throwaway.sh
pg_throwaway_start
trap pg_throwaway_stop EXIT
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# Each test program again as a whole, in a shuffled order: no test may lean on another.
bash tools/run_shuffled.sh build/test
# The browser edition, built and played in headless Chromium against the test build's server.
bash tools/web/test.sh
# The suite again under AddressSanitizer and UndefinedBehaviorSanitizer: a report fails its test.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_WERROR=ON -DTARVIX_ASAN=ON -DTARVIX_BUILD_BENCH=OFF
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
# Again under ThreadSanitizer: a data race fails its test (about 45 s here, the build from a warm
# ccache under 20 s).
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_WERROR=ON -DTARVIX_TSAN=ON -DTARVIX_BUILD_BENCH=OFF
cmake --build build/tsan
ctest --test-dir build/tsan --output-on-failure -j "$(nproc)"
# The whole tree built by clang as well, warnings as errors, and its suite run.
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_WERROR=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build/clang
ctest --test-dir build/clang --output-on-failure -j "$(nproc)"
# The fuzzers built (clang, ASan+UBSan) and run a fixed number of inputs from a fixed seed over
# their seeds, so that they keep building and a decoding fault found once stays found. New inputs
# go to a scratch folder, not to the seeds. Longer runs: fuzz/CMakeLists.txt.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DTARVIX_FUZZ=ON -DTARVIX_BUILD_APP=OFF \
  -DTARVIX_BUILD_TESTS=OFF -DTARVIX_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
cmake --build build/fuzz --target fuzz_request_decoding fuzz_cipher_inverse
fuzz_scratch=$(mktemp -d)
for target in request_decoding cipher_inverse; do
  seeds=fuzz/corpus/requests
  [[ $target == cipher_inverse ]] && seeds=fuzz/corpus/cipher
  mkdir -p "$fuzz_scratch/$target"
  build/fuzz/fuzz/fuzz_$target -seed=1 -runs=200000 "$fuzz_scratch/$target" "$seeds"
done
rm -rf "$fuzz_scratch"
