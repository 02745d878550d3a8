#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test:
# the unit and widget tests offscreen, the end-to-end test under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIKTORINA_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
