#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks that every file states its licence (reuse lint), builds
# the game and its tests, and runs every test:
# the unit and widget tests offscreen, the end-to-end test under Xvfb; then every reader
# of the data files under libFuzzer for a short while; then the unit and widget tests
# once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
jobs=$(nproc)

reuse lint

cmake -S . -B build -DVIKTORINA_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

./scripts/fuzz.sh "${VIKTORINA_FUZZ_SECONDS:-5}"

cmake -S . -B build-asan -DVIKTORINA_TESTS=ON -DVIKTORINA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Full stacks for every allocation: the system libraries are built without frame
# pointers, and only a full stack shows which library a leak report belongs to.
asan_options=abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
ASAN_OPTIONS=detect_leaks=1:$asan_options \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^e2e/' -LE '^media$'
# The programs that play sound and video get the address checks without the leak check
# at their exit: LeakSanitizer stops every thread to scan it, and on GStreamer's
# streaming threads its tracer has itself crashed after every test had passed.
ASAN_OPTIONS=detect_leaks=0:$asan_options \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^e2e/' -L '^media$'
