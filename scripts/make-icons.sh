#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the installed icons (desktop/icons/) from the same drawing as the window icon,
# src/app/GameIcon.cpp: PNGs of 16 to 256 pixels and a scalable SVG. Run it after
# changing the drawing and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target viktorina-make-icons -j6
"$build/viktorina-make-icons" desktop/icons io.github.viktorina.viktorina
echo "icons written to desktop/icons/"
