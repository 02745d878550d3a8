# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# unrtf crashes on a font table this long, so the 40,000-font document is measured
# against five times the reading of an 8,000-font one: a ratio of 1 is time linear in
# the number of fonts.
source "$root/bench/lib.sh"
figure_title="RTF history with 40,000 fonts (in-process read) vs 5 × the 8,000-font read"
figure_goal="≈ 1× (linear in fonts)"
figure_prepare() {
  local many=40000 few=8000
  [ "$quick" = 1 ] && many=1000 && few=200
  "$build/bench/bench_rtf" --fonts "$many" "$work/many.rtf"
  "$build/bench/bench_rtf" --fonts "$few" "$work/few.rtf"
}
figure_now() { "$build/bench/bench_rtf" "$work/many.rtf"; }
figure_baseline() { "$build/bench/bench_rtf" "$work/few.rtf" | awk '{ printf "%.3f\n", $1 * 5 }'; }
