#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the game's benchmarks against their baselines and prints a table of medians and ratios.
# Each figure is a script bench/figures/NAME.sh; it is sourced here and defines
#   figure_title     what is measured ("start → login window mapped")
#   figure_goal      the goal, as text ("≤ 1.2×")
#   figure_prepare   makes the inputs in "$work" (tiny ones when $quick is 1)
#   figure_now       runs the game's side once and prints one number
#   figure_baseline  runs the baseline once and prints one number
#   figure_unit      the unit of the numbers ("ms", "MB")
# Both sides run interleaved $runs times; the row shows their medians and the ratio.
# Usage: scripts/bench.sh [--quick] [--runs N] [--build DIR] [FIGURE...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
quick=0
runs=7
figures=()
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1; runs=1 ;;
    --runs) runs="$2"; shift ;;
    --build) build="$2"; shift ;;
    *) figures+=("$1") ;;
  esac
  shift
done
if [ ${#figures[@]} -eq 0 ]; then
  for f in "$root"/bench/figures/*.sh; do figures+=("$(basename "$f" .sh)"); done
fi
if [ ! -d "$build/bench" ]; then
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)"
fi

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '| figure | now | baseline | ratio | goal |\n|---|---|---|---|---|\n'
for name in "${figures[@]}"; do
  work=$(mktemp -d)
  (
    unset -f figure_prepare figure_now figure_baseline
    figure_unit=ms
    # shellcheck source=/dev/null
    source "$root/bench/figures/$name.sh"
    figure_prepare
    now=(); base=()
    for ((i = 0; i < runs; i++)); do
      now+=("$(figure_now)")
      base+=("$(figure_baseline)")
    done
    n=$(printf '%s\n' "${now[@]}" | median)
    b=$(printf '%s\n' "${base[@]}" | median)
    ratio=$(awk -v n="$n" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f×", n / b; else print "—" }')
    printf '| %s | %s %s | %s %s | %s | %s |\n' "$figure_title" "$n" "$figure_unit" "$b" "$figure_unit" "$ratio" "$figure_goal"
  )
  rm -rf "$work"
done
