# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# An answer submitted until the next question is painted, on a bank of 15 levels of 1000
# files each once every level has been counted, against a bare window given new texts.
source "$root/bench/lib.sh"
figure_title="submit to the next question painted (15 levels of 1000 files)"
figure_goal="—"
figure_prepare() {
  local files=1000
  [ "$quick" = 1 ] && files=5
  bench_data_with_levels "$work/data" "$files" 1 15
}
figure_now() { "$build/bench/bench_submit" "$work/data" 4; }
figure_baseline() { "$build/bench/baseline_paint"; }
