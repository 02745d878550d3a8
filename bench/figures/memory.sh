# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's peak resident memory once its main window is up with the music started (after
# the splash video and the login), against a bare Qt program playing the same music with
# QMediaPlayer and QAudioOutput. Both are read a second after the music started; the quick
# run leaves the video out and reads at once, only to keep the programs working.
figure_title="resident memory at the main window (VmHWM)"
figure_goal="≤ 1.3×"
figure_unit=MB

figure_prepare() {
  # shellcheck source=bench/xvfb.sh
  source "$root/bench/xvfb.sh"
  bench_use_xvfb
  bench_copy_data "$work/app"
  settle_ms=1000
  if [ "$quick" = 1 ]; then
    settle_ms=100
    rm -f "$work/app/data/system/videos/Rolik.avi"
  fi
}

figure_now() { "$build/bench/bench_memory" "$work/app" "$settle_ms" 2>>"$work/log"; }

figure_baseline() {
  "$build/bench/baseline_music" "$work/app/data/system/sounds/theme.ogg" "$settle_ms" 2>>"$work/log"
}
