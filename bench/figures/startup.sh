# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the game to its first window, against a bare Qt program showing one QDialog.
# The splash video is left out of the data folder, so the splash hands over at once.
figure_title="start → login window mapped, no splash video"
figure_goal="≤ 1.2×"
figure_unit=ms

figure_prepare() {
  # shellcheck source=bench/xvfb.sh
  source "$root/bench/xvfb.sh"
  bench_use_xvfb
  bench_copy_data "$work/app"
  rm -f "$work/app/data/system/videos/Rolik.avi"
}

figure_now() { "$build/bench/bench_startup" "$(date +%s%N)" "$work/app" 2>>"$work/log"; }

figure_baseline() { "$build/bench/baseline_dialog" "$(date +%s%N)" 2>>"$work/log"; }
