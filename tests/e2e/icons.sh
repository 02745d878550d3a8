#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed icons are the files scripts/make-icons.sh writes: drawn again from the
# window icon's drawing, every file must come out byte for byte as committed.
set -euo pipefail

build=${1:?usage: icons.sh BUILD-DIR}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$build/viktorina-make-icons" "$work" io.github.viktorina.viktorina 2>/dev/null
drawn=$(cd "$work" && find . -type f -printf '%P\n' | LC_ALL=C sort)
committed=$(cd "$source_dir/desktop/icons" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$drawn" = "$committed" ] || { echo "FAIL: the script draws other files than desktop/icons/ holds" >&2; exit 1; }
for file in $drawn; do
  cmp -s "$work/$file" "$source_dir/desktop/icons/$file" \
    || { echo "FAIL: desktop/icons/$file is not what scripts/make-icons.sh draws; run it again" >&2; exit 1; }
done
echo "1 passed, 0 failed"
