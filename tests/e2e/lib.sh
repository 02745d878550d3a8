# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share: failing with a reason, reading the game's code-page
# files, and waiting for, and clicking into, the windows of the real program under Xvfb.

fail() { echo "FAIL: $*" >&2; exit 1; }

# A line of a code-page file, as UTF-8.
line_of() { iconv -f cp1251 -t utf-8 "$1" | tr -d '\r' | sed -n "${2}p"; }

# Whether the running process PID has a file whose path matches PATTERN mapped in.
maps_file() { # PID PATTERN
  grep -Eq -- "$2" "/proc/$1/maps"
}

wait_window() { # NAME-PATTERN -> window id
  local id=""
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1'"
}

wait_gone() { # WINDOW-ID
  for _ in $(seq 1 100); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  fail "window $1 did not close"
}

click_at() { # WINDOW-ID X Y (pixels inside the window)
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}
