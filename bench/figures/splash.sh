# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The splash window's hand-over to the login, from the splash mapped to its hiding, against
# the length of the splash video. The goal holds for every run, so each run's hand-over is
# also written to standard error.
figure_title="splash hand-over after the 4.6 s video"
figure_goal="within 0.3 s of the video's end in every run"
figure_unit=ms

figure_prepare() {
  # shellcheck source=bench/xvfb.sh
  source "$root/bench/xvfb.sh"
  bench_use_xvfb
  bench_copy_data "$work/app"
}

figure_now() {
  local ms
  ms=$("$build/bench/bench_splash" "$work/app" 2>>"$work/log") || return 1
  echo "splash: hand-over after $ms ms" >&2
  echo "$ms"
}

figure_baseline() { "$build/bench/baseline_videolength" "$work/app/data/system/videos/Rolik.avi" 2>>"$work/log"; }
