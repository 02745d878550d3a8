#!/usr/bin/env bash
# Builds the libFuzzer targets of the data-file readers with clang into build-fuzz/ (as a
# unity build: the game's libraries are compiled in a few large pieces, which is much faster).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   replays each target's kept corpus in
#                                           fuzz/corpus/<target>/ (when it has one), then
#                                           runs it for SECONDS seconds (default 60)
#   scripts/fuzz.sh --grow RUNS [TARGET...] runs each target for RUNS executions, a few
#                                           targets at a time, from its kept corpus and its
#                                           seeds, and keeps the minimised result in
#                                           fuzz/corpus/<target>/
#
# Fails when any target finds an input that crashes a reader or breaks what it promises;
# the input is kept as build-fuzz/artifacts/<target>-crash-*. The runs start from the
# bundled data files and the kept corpus, so each one starts where the last long one ended.
# VIKTORINA_FUZZ_BUILD names another build folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
grow=0
if [ "${1:-}" = --grow ]; then
  grow=1
  shift
fi
seconds="${1:-60}"
shift || true
kept="$root/fuzz/corpus"
build="${VIKTORINA_FUZZ_BUILD:-$root/build-fuzz}"
data="$root/data"

CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIKTORINA_TESTS=OFF -DVIKTORINA_FUZZ=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target viktorina_fuzzers

# The bundled files each reader starts from: the files of the data folder the target
# names (the data-file table's path of its kind), or, for the question table, CSV files.
seeds_of() {
  local pattern
  case "$1" in
    fuzz_csv) echo "$root"/docs/*.csv "$root"/fuzz/seeds/csv/*.csv ;;
    *)
      pattern="$(VIKTORINA_FUZZ_SEEDS=1 "$build/fuzz/$1")" && [ -n "$pattern" ] || return 1
      # shellcheck disable=SC2086  # the pattern's '*' is to be expanded
      echo "$data"/$pattern
      ;;
  esac
}

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for program in "$build"/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] && targets+=("$(basename "$program")")
  done
fi

# Every target writes its inputs into a folder of its own under this one.
scratch_base=/tmp
[ -d /dev/shm ] && scratch_base=/dev/shm
scratch="$(mktemp -d "$scratch_base/viktorina-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export VIKTORINA_FUZZ_TMP="$scratch"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export QT_QPA_PLATFORM=offscreen

# Puts the bundled files a target starts from into a folder of their own.
fill_seeds() {
  local target="$1" seeds="$2" files file
  rm -rf "$seeds"
  mkdir -p "$seeds"
  if ! files="$(seeds_of "$target")"; then
    echo "scripts/fuzz.sh: no seeds named for $target" >&2
    return 1
  fi
  for file in $files; do
    [ -f "$file" ] && cp "$file" "$seeds/$(echo "${file#"$data"/}" | tr / _)"
  done
  return 0
}

# Runs every input of the kept corpus once; a target without one has nothing to replay.
replay() {
  local target="$1" log="$build/artifacts/$1.replay.log"
  [ -d "$kept/$target" ] || return 0
  echo "replaying $target: $(find "$kept/$target" -type f | wc -l) kept inputs"
  if ! "$build/fuzz/$target" -runs=0 -timeout=5 -rss_limit_mb=2048 \
         -artifact_prefix="$build/artifacts/$target-" "$kept/$target" >"$log" 2>&1; then
    echo "  $target FAILED on its kept corpus; its log: $log" >&2
    grep -E 'ERROR|property does not hold|runtime error|Test unit written' "$log" | head -5 | sed 's/^/  /' >&2
    return 1
  fi
}

# The short run: new inputs go to build-fuzz/corpus/, the kept corpus is read, not changed.
run_short() {
  local target="$1" seeds="$build/seeds/$1" corpus="$build/corpus/$1" log="$build/artifacts/$1.log"
  local inputs=("$corpus" "$seeds")
  [ -d "$kept/$target" ] && inputs+=("$kept/$target")
  mkdir -p "$corpus"
  fill_seeds "$target" "$seeds" || exit 2
  echo "fuzzing $target for ${seconds}s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
       -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
       "${inputs[@]}" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/  /"
  else
    echo "  $target FAILED; its log: $log" >&2
    grep -E 'ERROR|property does not hold|runtime error|Test unit written' "$log" | head -5 | sed 's/^/  /' >&2
    return 1
  fi
}

# The long run: grows a working corpus from the kept one and the seeds, then merges it
# into a minimised corpus that replaces the kept one.
run_grow() {
  local target="$1" runs="$2" work="$build/grow/$1" seeds="$build/seeds/$1"
  local log="$build/artifacts/$1.grow.log"
  rm -rf "$work" "$work.min"
  mkdir -p "$work" "$work.min" "$kept/$target"
  fill_seeds "$target" "$seeds" || return 2
  cp "$kept/$target"/. "$work"/ -r 2>/dev/null || true
  cp "$seeds"/* "$work"/ 2>/dev/null || true
  if ! "$build/fuzz/$target" -runs="$runs" -timeout=5 -rss_limit_mb=2048 \
         -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 "$work" >"$log" 2>&1; then
    echo "  $target FAILED; its log: $log" >&2
    return 1
  fi
  if ! "$build/fuzz/$target" -merge=1 -timeout=5 -rss_limit_mb=2048 "$work.min" "$work" >>"$log" 2>&1; then
    echo "  $target: merging its corpus FAILED; its log: $log" >&2
    return 1
  fi
  rm -rf "$kept/$target"
  mv "$work.min" "$kept/$target"
  echo "grew $target: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') executions," \
       "$(find "$kept/$target" -type f | wc -l) inputs kept"
}

failed=()
if [ "$grow" = 1 ]; then
  # A few targets at a time, so the machine stays usable.
  parallel="${VIKTORINA_FUZZ_PARALLEL:-3}"
  for target in "${targets[@]}"; do
    rm -f "$build/grow/$target.failed"
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
      wait -n || true
    done
    { run_grow "$target" "$seconds" || touch "$build/grow/$target.failed"; } &
  done
  wait
  for target in "${targets[@]}"; do
    [ -e "$build/grow/$target.failed" ] && failed+=("$target")
  done
else
  for target in "${targets[@]}"; do
    if ! replay "$target" || ! run_short "$target"; then
      failed+=("$target")
    fi
  done
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
