#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game as a person would: the splash hands over to the login window, a new
# player logs in, a short game is played to the best-results window and saved, and F12
# ends the program. Then the files the game wrote are checked byte for byte. The program
# runs as a portable copy: its folder holds it, its media module and the data folder.
set -euo pipefail

build=${1:?usage: play_through.sh BUILD-DIR}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$build" "$work"
data=$work/data
# The settings of a new user, not the tester's own choice of music.
export XDG_CONFIG_HOME=$work/config

# Start from the bundled state with a short game: limit 3 means two questions.
printf 'limit\r\n\r\n3\r\n\r\n' > "$data/system/mx.bt"
rm -f "$data/system/protocol.bt"

type_in() { # WINDOW-ID TEXT
  xdotool mousemove --window "$1" 5 5
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool type --delay 30 "$2"
}

key_in() { # WINDOW-ID KEY
  xdotool mousemove --window "$1" 5 5
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
}

splash_title=$(line_of "$data/system/main/texts10.bt" 3)
login_title=$(line_of "$data/system/main/texts8.bt" 3)
best_title=$(line_of "$data/system/main/texts3.bt" 3)

(cd "$work" && exec ./viktorina) &
pid=$!

splash=$(wait_window "^${splash_title}\$")
echo "splash window up: $splash_title"
# The splash video plays through the media module beside the program.
for _ in $(seq 1 50); do maps_file "$pid" "^.* $work/viktorina-media\.so\$" && break; sleep 0.1; done
maps_file "$pid" "^.* $work/viktorina-media\.so\$" || fail "the splash did not open the media module beside the program"
maps_file "$pid" '/libQt6Multimedia\.so' || fail "the splash plays without Qt Multimedia"
echo "media module opened: $work/viktorina-media.so"

login=$(wait_window "^${login_title}\$")
xwininfo -id "$splash" | grep -q 'IsViewable' && fail "the splash window is still shown with the login window"
echo "login window up: $login_title"

# A new player: click into the name box, type the name, create it, log in.
click_at "$login" 150 45   # Combo1
xdotool type --delay 30 "Ivan"
click_at "$login" 156 88   # Command3, create player
click_at "$login" 264 88   # Command1, log in
wait_gone "$login"

main=$(wait_window ' Ivan$')
echo "main window up: $(xdotool getwindowname "$main")"

# Two answers end the game; Command1 (submit) is at 8,296 size 81x33.
click_at "$main" 48 312
click_at "$main" 48 312

name_box=$(wait_window '^Представьтесь\.\.$')
type_in "$name_box" "Champion"
key_in "$name_box" Return

best=$(wait_window "^${best_title}\$")
click_at "$best" 312 248   # Command1, save and close
wait_gone "$best"

# The window opens where pos.bt says (1500, 900 twips is 100, 60 pixels); moved, it is
# stored where it now stands.
geometry=$(xdotool getwindowgeometry "$main" | awk '/Position/{print $2}')
[ "$geometry" = "100,60" ] || fail "the main window opened at $geometry, not at 100,60"
xdotool windowmove --sync "$main" 240 120
sleep 0.5

key_in "$main" F12
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "F12 did not end the program"
wait "$pid" || true

# The files the game wrote.
[ "$(line_of "$data/users/config/users.bt" 1)" = 4 ] || fail "users.bt does not count four players"
[ "$(line_of "$data/users/config/users.bt" 5)" = Ivan ] || fail "users.bt does not end with Ivan"
printf -- '-1' | cmp -s - "$data/users/config/config.bt" || fail "config.bt is not -1"
printf 'Ivan\r\n-1\r\n' | cmp -s - "$data/users/Ivan.bt" || fail "the player file is not 'Ivan' and -1"

iconv -f cp1251 -t utf-8 "$data/top/best.bt" | tr -d '\r' > "$work/best.txt"
[ "$(sed -n 1p "$work/best.txt")" = 1 ] || fail "best.bt does not count one entry"
# The date is in the system's short format (which differs by locale), the time hh:mm:ss.
entry=$(sed -n 2p "$work/best.txt")
grep -Eq "^__[0-2]___Champion___[^_]*$(date +%Y)[^_]*___[0-9]{1,2}:[0-9]{2}:[0-9]{2}\$" <<<"$entry" \
  || fail "best.bt entry: $entry"
[ "$(tail -c 2 "$data/top/best.bt" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "best.bt does not end with CR LF"

protocol=$data/system/protocol.bt
[ "$(head -c 2 "$protocol" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the protocol does not start with CR LF"
[ "$(tail -c 1 "$protocol" | od -An -c | tr -d ' ')" != '\n' ] || fail "the protocol ends with a line break"
[ "$(tr -cd '\n' < "$protocol" | wc -c)" = 4 ] || fail "the protocol does not hold two records"
# Each record is an answer of a question of its level and that question's correct answer.
expect_answer_record "$data" 1
expect_answer_record "$data" 2

printf '3600\r\n1800' | cmp -s - "$data/system/position/pos.bt" || fail "pos.bt: $(od -c "$data/system/position/pos.bt")"

echo "1 passed, 0 failed"
