# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Helpers the figure scripts of bench/figures/ share. scripts/bench.sh sources a figure
# with $root, $build, $work and $quick set; a figure sources this file and calls one of
# the *_figure functions below, which define the figure_* functions of the runner.

# Runs a command with its output dropped and prints its wall time in milliseconds; a
# command that fails prints nothing and fails the figure.
bench_wall_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "bench: failed: $*" >&2; return 1; }
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1e6 }'
}

# Writes question files 1.qs .. N.qs into a folder, six lines each in the code page with
# CR LF, the correct answer the second, and dates the folder back, as a bank copied long
# before the game is played.
bench_question_files() {
  local folder=$1 count=$2
  mkdir -p "$folder"
  awk -v dir="$folder" -v n="$count" 'BEGIN {
    for (i = 1; i <= n; i++) {
      f = dir "/" i ".qs"
      printf "\302\356\357\360\356\361 %d?\r\n\316\362\342\345\362 %d-1\r\n\316\362\342\345\362 %d-2\r\n" \
             "\316\362\342\345\362 %d-3\r\n\316\362\342\345\362 %d-4\r\n\316\362\342\345\362 %d-2\r\n", \
             i, i, i, i, i, i > f
      close(f)
    }
  }'
  touch -d '1 hour ago' "$folder"
}

# A copy of the bundled data folder whose levels FIRST..LAST hold N generated questions.
bench_data_with_levels() {
  local data=$1 count=$2 first=$3 last=$4 level
  cp -r "$root/data" "$data"
  for ((level = first; level <= last; level++)); do
    rm -rf "$data/questions/L$level"
    bench_question_files "$data/questions/L$level" "$count"
  done
}

# LoadQuest on one level of N files: "count", its first count of the folder, against a
# bare readdir count of it; "later", a question after the first from the same folder,
# against find | wc -l.
loadquest_figure() {
  local mode=$1
  files=$2
  [ "$quick" = 1 ] && files=20
  if [ "$mode" = count ]; then
    figure_title="LoadQuest on $2 files, first count of the folder"
    figure_goal="≤ 1.2×"
    figure_baseline() { "$build/bench/baseline_readdir" "$work/data/questions/L1"; }
  else
    figure_title="LoadQuest on $2 files, later questions"
    figure_goal="≤ 1 ms"
    figure_baseline() { bench_wall_ms sh -c "find '$work/data/questions/L1' -name '*.qs' | wc -l"; }
  fi
  figure_prepare() { bench_data_with_levels "$work/data" "$files" 1 1; }
  eval "figure_now() { \"\$build/bench/bench_loadquest\" \"\$work/data\" $mode; }"
}

# viktorina-check on the bundled data folder with a level of N files, against cat of
# every file of the folder.
check_figure() {
  files=$1
  [ "$quick" = 1 ] && files=20
  figure_title="viktorina-check, a level of $1 files"
  figure_goal="≤ 3× (32767 files)"
  figure_prepare() { bench_data_with_levels "$work/data" "$files" 1 1; }
  figure_now() { bench_wall_ms "$build/viktorina-check" "$work/data"; }
  figure_baseline() { bench_wall_ms sh -c "find '$work/data' -type f -print0 | xargs -0 cat"; }
}

# The history box reading a generated document, against unrtf --html on the same file.
rtf_figure() {
  local kind=$1
  amount=$2
  figure_title=$3
  figure_goal=${4:-—}
  if [ "$quick" = 1 ]; then
    [ "$kind" = text ] && amount=10000 || amount=200
  fi
  eval "figure_prepare() { \"\$build/bench/bench_rtf\" --$kind \"\$amount\" \"\$work/doc.rtf\"; }"
  figure_now() { "$build/bench/bench_rtf" "$work/doc.rtf"; }
  figure_baseline() { bench_wall_ms unrtf --html "$work/doc.rtf"; }
}
