#!/usr/bin/env bash
# Sets up and builds, then runs the whole test suite; then, when clang with its fuzzing runtime is
# here, builds the fuzzers in build-fuzz/ and runs each for a few seconds (their saved regressions
# first). JOBS (default: every core) sets how many jobs build and test at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
ctest --test-dir build --output-on-failure -j"${JOBS:-$(nproc)}"

fuzz_cxx=""
for candidate in "${CELVO_FUZZ_CXX:-}" clang++ clang++-14; do
    [ -n "$candidate" ] && command -v "$candidate" >/dev/null || continue
    if echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
        "$candidate" -fsanitize=fuzzer -x c++ - -o /dev/null 2>/dev/null; then
        fuzz_cxx=$candidate
        break
    fi
done
if [ -z "$fuzz_cxx" ]; then
    echo "run-tests: no clang with libFuzzer here; the fuzzers are skipped"
    exit 0
fi
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER="$fuzz_cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCELVO_BUILD_FUZZERS=ON -DCELVO_BUILD_TESTS=OFF -DCELVO_BUILD_BENCH=OFF -DCELVO_BUILD_GUI=OFF
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target fuzzers
ctest --test-dir build-fuzz --output-on-failure -j"${JOBS:-$(nproc)}"
