#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test:
# the unit and widget tests offscreen, the end-to-end test under Xvfb; then every reader
# of the data files under libFuzzer for a short while; then the unit and widget tests
# once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -DVIKTORINA_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

./scripts/fuzz.sh "${VIKTORINA_FUZZ_SECONDS:-5}"

cmake -S . -B build-asan -DVIKTORINA_TESTS=ON -DVIKTORINA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Full stacks for every allocation: the system libraries are built without frame
# pointers, and only a full stack shows which library a leak report belongs to.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^e2e/'
