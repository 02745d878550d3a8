# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the figure scripts that start the game's windows: a private X server for the
# runs of one figure, stopped when the figure is done, and the environment the figures are
# taken in (the GStreamer media backend that the game chooses, and no sound server, so a
# desktop's sound server does not change them).
bench_use_xvfb() {
  local display_file="$work/xvfb.display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  bench_xvfb_pid=$!
  trap 'kill "$bench_xvfb_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
  done
  [ -s "$display_file" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$display_file")"
  export QT_QPA_PLATFORM=xcb QT_MEDIA_BACKEND=gstreamer
  export PULSE_SERVER="unix:$work/no-sound-server"
  # In a sanitizer build: the X keyboard library hands strndup a name that has its length
  # but no closing zero, which is allowed, and which the strict string check calls an
  # overflow. The other checks stay on.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  fi
}

# A copy of the built data folder for the game's side, as APP-DIR/data.
bench_copy_data() { # APP-DIR
  mkdir -p "$1"
  cp -r "$build/data" "$1/"
}
