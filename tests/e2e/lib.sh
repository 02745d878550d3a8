# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share: copying the built game, failing with a reason,
# reading the game's code-page files and its protocol, and waiting for, and clicking into,
# the windows of the real program under Xvfb.

fail() { echo "FAIL: $*" >&2; exit 1; }

# A line of a code-page file, as UTF-8.
line_of() { iconv -f cp1251 -t utf-8 "$1" | tr -d '\r' | sed -n "${2}p"; }

# A copy of the built game in WORK: the program, its media module and the data folder.
copy_game() { # BUILD-DIR WORK
  cp "$1/viktorina" "$1/viktorina-media.so" "$2/"
  cp -r "$1/data" "$2/"
}

# Checks that record N of the protocol of the data folder DATA names an answer of a
# question of level N and that question's correct answer, and says which.
expect_answer_record() { # DATA N
  local protocol=$1/system/protocol.bt level=$2 given correct question answer found=""
  given=$(line_of "$protocol" $((level * 2)))
  correct=$(line_of "$protocol" $((level * 2 + 1)))
  for question in "$1/questions/L$level"/*.qs; do
    [ "$(line_of "$question" 6)" = "$correct" ] || continue
    for answer in 2 3 4 5; do
      [ "$(line_of "$question" $answer)" = "$given" ] && found=yes
    done
  done
  [ -n "$found" ] || fail "protocol record $level: '$given' / '$correct' is no answer of a level $level question"
  echo "answered at level $level: '$given'"
}

# Waits for the protocol of the data folder DATA to hold the record of one answer, checks
# that it names an answer of a level 1 question and its correct answer, and says which.
expect_first_answer() { # DATA
  local protocol=$1/system/protocol.bt
  for _ in $(seq 1 50); do [ -e "$protocol" ] && break; sleep 0.1; done
  [ "$(tr -cd '\n' <"$protocol" | wc -c)" = 2 ] || fail "the protocol does not hold one record"
  expect_answer_record "$1" 1
}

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
