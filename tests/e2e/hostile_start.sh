#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program against a hostile data folder, under Xvfb: a window title of nine
# million characters is shown cut and the game lives on; a second copy on the same data
# folder says the game is running and leaves every file as it was; after the first copy
# is killed, the next start takes its lock over. The copy has no media module beside it:
# the splash hands over at once, the game goes on silent, and Qt Multimedia is never loaded.
set -euo pipefail
export LC_ALL=C.UTF-8

build=${1:?usage: hostile_start.sh BUILD-DIR}
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
cp "$build/viktorina" "$work/"
cp -r "$build/data" "$work/"
data=$work/data

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The first piece of the main window's title: nine million letters Ж (0xC6 in the code page).
table=$data/system/main/textsKV.bt
{
  sed -n '1,2p' "$table"
  head -c 9000000 /dev/zero | tr '\0' '\306'
  printf '\r\n'
  sed -n '4,$p' "$table"
} > "$work/textsKV.bt"
mv "$work/textsKV.bt" "$table"
login_title=$(line_of "$data/system/main/texts8.bt" 3)

(cd "$work" && exec ./viktorina) &
first=$!
pids+=("$first")
login=$(wait_window "^${login_title}\$")
click_at "$login" 150 45 # Combo1
xdotool type --delay 30 "Ivan"
click_at "$login" 264 88 # Command1, log in
main=$(wait_window '^ЖЖЖЖЖЖЖЖЖЖ')
title=$(xdotool getwindowname "$main")
[ "${#title}" -eq 1000 ] || fail "the title has ${#title} characters, not 1000"
[ "${title: -1}" = "…" ] || fail "the cut title does not end in …"
sleep 1
kill -0 "$first" 2>/dev/null || fail "the game ended with the long title"
echo "long title shown cut to ${#title} characters; the game runs"
maps_file "$first" '/libQt6Multimedia\.so|/viktorina-media\.so' && fail "the game loaded media code it does not have"
echo "without its media module the game runs silent"

# A second copy on the same data folder.
snapshot() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(snapshot)
(cd "$work" && exec ./viktorina) &
second=$!
pids+=("$second")
box=$(wait_window '^Упс...$')
xdotool mousemove --window "$box" 5 5
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
for _ in $(seq 1 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second copy did not exit"
wait "$second" || fail "the second copy exited with an error"
[ "$(snapshot)" = "$before" ] || fail "the second copy changed the data folder"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
echo "second copy told the game is running and left every file as it was"

# A killed copy leaves its lock; the next start takes it over.
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -f "$data/viktorina.lock" ] || fail "the killed copy left no lock to take over"
(cd "$work" && exec ./viktorina) &
third=$!
pids+=("$third")
wait_window "^${login_title}\$" >/dev/null
xdotool search --onlyvisible --name '^Упс...$' >/dev/null 2>&1 && fail "the lock of the killed copy was not taken over"
[ "$(head -n 1 "$data/viktorina.lock")" = "$third" ] || fail "the lock does not name the new copy"
echo "the lock of the killed copy was taken over"
