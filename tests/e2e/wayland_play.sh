#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game under Wayland: weston runs nested in the X server of xvfb-run (its X11
# backend, which takes xdotool's keys), and the game runs on it with QT_QPA_PLATFORM=wayland.
# The login by keys, one question answered with 2 and Enter, a second start that is told
# the game runs, F12: the stored position is left byte for byte as an X11 session wrote it,
# and the socket of the running copy lies in the runtime folder.
# Windows are seen through weston's protocol log: every window title the game sets is
# in it.
set -euo pipefail

build=${1:?usage: wayland_play.sh BUILD-DIR}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp "$build/viktorina" "$build/viktorina-media.so" "$work/"
cp -r "$build/data" "$work/"
data=$work/data
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

rm -f "$data/system/protocol.bt"
# A place an X11 session stored; under Wayland it is neither applied nor changed.
printf '4230\r\n2715' >"$data/system/position/pos.bt"
position_before=$(od -An -c "$data/system/position/pos.bt")

log=$work/weston.log
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=wayland-game \
  --no-config --idle-time=0 --log="$log" --logger-scopes=log,proto &
pids+=($!)
for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/wayland-game" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-game" ] || fail "weston did not start: $(tail -n 5 "$log")"
export WAYLAND_DISPLAY=wayland-game QT_QPA_PLATFORM=wayland
# The pointer over weston's window, so that the keys go to it.
xdotool mousemove 1000 700

titles_set() { grep -a -c -F "set_title(\"$1" "$log" || true; }

wait_title() { # TITLE-START [COUNT]: until the game has set such a title COUNT times
  for _ in $(seq 1 300); do
    [ "$(titles_set "$1")" -ge "${2:-1}" ] && return 0
    sleep 0.1
  done
  fail "no window titled '$1' under weston"
}

keys() { xdotool key --delay 80 "$@"; sleep 0.3; }

(cd "$work" && exec ./viktorina --no-music) 2>"$work/game.err" &
game=$!
pids+=("$game")

login_title=$(line_of "$data/system/main/texts8.bt" 3)
wait_title "$login_title"
maps_file "$game" 'libqwayland-generic\.so' || fail "the game does not run on Qt's Wayland plugin"
maps_file "$game" 'libqxcb\.so' && fail "the game loaded Qt's X11 plugin"
sleep 0.5
# The login button has the focus; Tab goes to the name box, Enter logs in.
keys Tab
xdotool type --delay 50 Ivan
keys Return
for _ in $(seq 1 100); do grep -a -q -F 'Ivan")' "$log" && break; sleep 0.1; done
grep -a -q -F 'Ivan")' "$log" || fail "no main window titled with the player's name"
echo "main window up under weston"

socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'viktorina-*')
[ -n "$socket" ] || fail "no socket of the running game in the runtime folder"

sleep 0.5
keys 2 Return
expect_first_answer "$data"

# A second start: weston has no activation protocol, so the running game cannot be
# brought forward, and the box says the game runs. Enter closes it.
(cd "$work" && exec ./viktorina --no-music) 2>"$work/second.err" &
second=$!
pids+=("$second")
wait_title "Упс..."
sleep 0.5
keys Return
for _ in $(seq 1 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second copy did not end when its box closed"
wait "$second" || fail "the second copy ended with an error"
kill -0 "$game" 2>/dev/null || fail "the running game ended"
echo "second start told the game runs"

# Weston gives the keyboard back to the game's window a moment after the box went, or
# once the player clicks it: F12 is pressed until the game is gone, then after a click on
# the main window's title bar (the middle of the screen's top half, where weston put it).
sleep 0.5
for attempt in 1 2 3 4 5 6; do
  [ "$attempt" = 4 ] && xdotool mousemove 380 253 click 1 && sleep 0.3
  keys F12
  for _ in $(seq 1 10); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null || break
done
kill -0 "$game" 2>/dev/null && fail "F12 did not end the program"
wait "$game" || true
[ "$(od -An -c "$data/system/position/pos.bt")" = "$position_before" ] \
  || fail "pos.bt changed under Wayland: $(od -An -c "$data/system/position/pos.bt")"
echo "pos.bt left as it was: $position_before"
echo "1 passed, 0 failed"
