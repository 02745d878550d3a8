#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader meets it: the real program on a session bus of its own,
# with the accessibility bus of at-spi2-core, read through AT-SPI as Orca reads it. The
# login is made by keys, one question is answered by keys, and the focused object after
# it carries the new question, which a notice reads out in full.
set -euo pipefail

build=${1:?usage: screen_reader.sh BUILD-DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ -z "${VIKTORINA_ON_BUS:-}" ]; then
  # Every bus this test uses is its own and goes with it.
  exec env VIKTORINA_ON_BUS=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$build" "$work"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
unset QT_SCALE_FACTOR XDG_CURRENT_DESKTOP
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

(cd "$work" && exec ./viktorina --no-music) &
pid=$!
# Debian's own Python, which has pyatspi.
/usr/bin/python3 "$here/screen_reader.py" "$work/data"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
echo "1 passed, 0 failed"
