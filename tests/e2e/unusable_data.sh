#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program, under Xvfb, with a data folder it cannot use: it names the folder in
# a box titled "Error" and on standard error, and ends with status 2, opening no other
# window. It takes Qt's own options (-display, -style, -qwindowgeometry) on the way.
set -euo pipefail
export LC_ALL=C.UTF-8

build=${1:?usage: unusable_data.sh BUILD-DIR}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp "$build/viktorina" "$work/"

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

missing=$work/нет-такой-папки
"$work/viktorina" -display "$DISPLAY" -style Fusion -qwindowgeometry 640x480+10+10 --data "$missing" \
  2>"$work/err" &
pid=$!
box=$(wait_window '^Error$')
xdotool search --onlyvisible --name 'Form1|lblQuest' >/dev/null 2>&1 && fail "a blank main window opened"
[ -n "${SHOT:-}" ] && import -window root "$SHOT"
xdotool mousemove --window "$box" 5 5
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 2 ] || fail "the game ended with status $status, not 2"
expected="viktorina: папка данных «$missing» не найдена"
said=$(grep -v '^QStandardPaths:' "$work/err" || true)
[ "$said" = "$expected" ] || fail "standard error says '$said', not '$expected'"
echo "a missing data folder is told in a box and on standard error; the game ends with status 2"
