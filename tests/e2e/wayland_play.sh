#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game under Wayland: weston runs nested in the X server of xvfb-run (its X11
# backend, which takes xdotool's keys), and the game runs on it with QT_QPA_PLATFORM=wayland.
# The login by keys, one question answered with 2 and Enter, a second start that is told
# the game runs, F12: the stored position is left byte for byte as an X11 session wrote it,
# and the socket of the running copy lies in the runtime folder.
# Windows are seen through weston's protocol log: every window title the game sets is
# in it. The main window's title bar, which the game draws itself under Wayland, is found
# on screenshots by its colour: dragging it moves the window, and nothing on it maximises
# or minimises the window.
set -euo pipefail

build=${1:?usage: wayland_play.sh BUILD-DIR}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$build" "$work"
data=$work/data
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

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
# The pointer into weston's window from the X screen beside it, so that weston sees it
# enter: the keys then go to weston, and weston follows the pointer's moves.
xdotool mousemove 1060 790
sleep 0.2
xdotool mousemove 1000 700

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The colour of Qt's window background, which the game's title bars are painted in.
bar_colour=efefef
bar_at() { # LEFT TOP WIDTH of the topmost title bar at least 300 pixels wide
  import -window root -depth 8 ppm:- | python3 "$here/title_bar_at.py" "$bar_colour" 300
}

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

# The title bar: a double click does nothing, a drag moves the window by as much, towards
# the middle of the screen, where the window stays whole on it.
read -r bar_left bar_top bar_width < <(bar_at) || fail "no title bar of the game's own on the screen"
grab_x=$((bar_left + 60)) grab_y=$((bar_top + 15))
dx=40 dy=30
[ "$bar_left" -gt $(((1024 - bar_width) / 2)) ] && dx=-40
[ "$bar_top" -gt 200 ] && dy=-30
# A double click on the bar, then clicks where Qt's own bar has its maximise and minimise
# buttons (its three buttons stand 18 pixels wide, 5 apart, 8 from the right end).
bar_right=$((bar_left + bar_width))
click_at() { # X Y [REPEAT]
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool click --repeat "${3:-1}" --delay 100 1
  sleep 0.3
}
click_at "$grab_x" "$grab_y" 2
click_at $((bar_right - 52)) "$grab_y"
click_at $((bar_right - 75)) "$grab_y"
kill -0 "$game" 2>/dev/null || fail "the game ended after clicks on its title bar: $(tail -n 3 "$work/game.err")"
[ "$(bar_at)" = "$bar_left $bar_top $bar_width" ] || fail "clicks on the title bar changed the window: $(bar_at)"
xdotool mousemove "$grab_x" "$grab_y" mousedown 1
sleep 0.2
xdotool mousemove $((grab_x + dx / 2)) $((grab_y + dy / 2))
sleep 0.2
xdotool mousemove $((grab_x + dx)) $((grab_y + dy))
sleep 0.2
xdotool mouseup 1
sleep 0.5
moved=$(bar_at)
[ "$moved" = "$((bar_left + dx)) $((bar_top + dy)) $bar_width" ] \
  || fail "dragging the title bar from $bar_left $bar_top by $dx $dy left it at: $moved"
bar_left=$((bar_left + dx)) bar_top=$((bar_top + dy))
grep -a -q -E 'set_(maximized|minimized|fullscreen)' "$log" && fail "the game asked weston to maximise or minimise"
grep -a -q -F 'zxdg_toplevel_decoration' "$log" && fail "the game asked for weston's title bars"
echo "title bar drawn by the game; a drag moved the window by $dx $dy"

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
# the main window's title bar.
sleep 0.5
for attempt in 1 2 3 4 5 6; do
  [ "$attempt" = 4 ] && click_at $((bar_left + 60)) $((bar_top + 15))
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
