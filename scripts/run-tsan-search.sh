#!/usr/bin/env bash
# Builds the all-solutions search's window side with ThreadSanitizer into build-tsan/ and runs its
# tests a number of times (default 20): the hand-over between the worker and the window's thread.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCELVO_BUILD_GUI=ON \
    -DCELVO_BUILD_BENCH=OFF -DCELVO_SANITIZE=thread >/dev/null
cmake --build build-tsan -j6 --target search_runner_tests search_quit_test

export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan-search.supp"
for ((i = 1; i <= runs; i++)); do
    ./build-tsan/bin/search_runner_tests -silent
    ./build-tsan/bin/search_quit_test >/dev/null
done
echo "ThreadSanitizer: $runs runs of the search tests, no report"
