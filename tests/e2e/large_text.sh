#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Large text: the windows are drawn larger by --scale, and by the ratio of the desktop's
# default font to the design's 8.25 points (GNOME's setting, kept in a settings file of
# the test's own), and at their design size on a desktop the game does not know. The
# login window, 4680 twips wide, is 312 pixels at design size.
set -euo pipefail

build=${1:?usage: large_text.sh BUILD-DIR}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$build" "$work"
export XDG_CONFIG_HOME=$work/config
export GSETTINGS_BACKEND=keyfile
unset QT_SCALE_FACTOR XDG_CURRENT_DESKTOP

login_title=$(line_of "$work/data/system/main/texts8.bt" 3)

login_width() { # ARGUMENTS... -> the width of the login window, in pixels
  (cd "$work" && exec ./viktorina --no-music "$@") &
  pid=$!
  local login
  login=$(wait_window "^${login_title}\$")
  xwininfo -id "$login" | sed -n 's/^ *Width: *//p'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

expect_width() { # EXPECTED WHAT ARGUMENTS...
  local width
  width=$(login_width "${@:3}")
  [ "$width" = "$1" ] || fail "$2: the login window is $width pixels wide, not $1"
}

expect_width 312 "no desktop font"
expect_width 624 "--scale 2" --scale 2
expect_width 468 "--scale 1.5" --scale 1.5

if command -v gsettings >/dev/null && gsettings list-keys org.gnome.desktop.interface >/dev/null 2>&1; then
  gsettings set org.gnome.desktop.interface font-name 'Cantarell 16.5'
  XDG_CURRENT_DESKTOP=ubuntu:GNOME expect_width 624 "GNOME's 16.5-point font"
  # The text scaling of the desktop's accessibility settings counts as well.
  gsettings set org.gnome.desktop.interface font-name 'Cantarell 11'
  gsettings set org.gnome.desktop.interface text-scaling-factor 1.5
  XDG_CURRENT_DESKTOP=GNOME expect_width 624 "GNOME's 11-point font at 1.5"
  # A smaller font than the design's keeps the design size; --scale wins over the desktop.
  gsettings set org.gnome.desktop.interface text-scaling-factor 0.5
  XDG_CURRENT_DESKTOP=GNOME expect_width 312 "GNOME's 11-point font at 0.5"
  XDG_CURRENT_DESKTOP=GNOME expect_width 468 "--scale 1.5 on GNOME" --scale 1.5
fi

mkdir -p "$XDG_CONFIG_HOME"
printf '[General]\nfont=Noto Sans,12.375,-1,5,50,0,0,0,0,0\n' >"$XDG_CONFIG_HOME/kdeglobals"
XDG_CURRENT_DESKTOP=KDE expect_width 468 "KDE's 12.375-point font"

# A wrong scale is a usage error, before any window opens.
set +e
"$work/viktorina" --scale 4.5 >/dev/null 2>"$work/err"
status=$?
set -e
[ "$status" = 2 ] || fail "--scale 4.5 ended with $status, not 2"
grep -q 'после --scale нужно число от 1 до 4, а не «4.5»' "$work/err" || fail "--scale 4.5: $(head -n 1 "$work/err")"
echo "large text: all passed"
