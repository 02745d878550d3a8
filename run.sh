#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game into build/ and starts it on the bundled data.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target viktorina
exec ./build/viktorina
