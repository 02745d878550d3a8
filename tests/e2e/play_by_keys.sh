#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game with the keyboard alone: the login by Tab, typing and Enter, one
# question answered with 2 and Enter, the music switched with M, F12 to leave. The game
# starts twice with one settings folder of its own: the music chosen off in the first
# run is still off in the second. The first run starts with --no-music.
set -euo pipefail

build=${1:?usage: play_by_keys.sh BUILD-DIR}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$build" "$work"
data=$work/data
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/viktorina/viktorina.conf

rm -f "$data/system/protocol.bt"

keys_in() { # WINDOW-ID KEY... (the pointer stays away: the keyboard alone plays)
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --delay 80 "${@:2}"
  sleep 0.3
}

music_setting() { sed -n 's/^music=//p' "$settings" 2>/dev/null; }

wait_setting() { # VALUE
  for _ in $(seq 1 50); do
    [ "$(music_setting)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the stored music is '$(music_setting)', not '$1'"
}

login_title=$(line_of "$data/system/main/texts8.bt" 3)

start_game() { # ARGUMENTS... -> the main window's id in $main
  (cd "$work" && exec ./viktorina "$@") &
  pid=$!
  local login
  login=$(wait_window "^${login_title}\$")
  # The login button has the focus; Tab goes to the name box, Enter logs in.
  keys_in "$login" Tab
  xdotool type --delay 30 "Ivan"
  keys_in "$login" Return
  wait_gone "$login"
  main=$(wait_window ' Ivan$')
}

quit_game() {
  keys_in "$main" F12
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "F12 did not end the program"
  wait "$pid" || true
  pid=""
}

# First run, started silent: one question by keys.
start_game --no-music
echo "main window up: $(xdotool getwindowname "$main")"
[ -e "$settings" ] && fail "--no-music stored a setting"
keys_in "$main" 2 Return

expect_first_answer "$data"

# M after a silent start plays the music, M again stops it; each choice is stored.
keys_in "$main" m
wait_setting true
keys_in "$main" m
wait_setting false
quit_game

# Second run, no option: the music stays off, so M now switches it on.
start_game
keys_in "$main" m
wait_setting true
quit_game

echo "1 passed, 0 failed"
