#!/usr/bin/env bash
# Builds the libFuzzer targets of the data-file readers with clang into build-fuzz/ (as a
# unity build: the core library is compiled in a few large pieces, which is much faster) and
# runs each for SECONDS seconds (default 60), starting from the bundled data files.
# Fails when any target finds an input that crashes a reader or breaks what it promises;
# the input is kept as build-fuzz/artifacts/<target>-crash-*.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (VIKTORINA_FUZZ_BUILD: another build folder)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="${VIKTORINA_FUZZ_BUILD:-$root/build-fuzz}"
data="$root/data"

CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIKTORINA_TESTS=OFF -DVIKTORINA_FUZZ=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target viktorina_fuzzers

# The bundled files each reader starts from.
seeds_of() {
  case "$1" in
    fuzz_texttable) echo "$data"/system/main/*.bt ;;
    fuzz_optionstable) echo "$data"/system/main/texts5.bt ;;
    fuzz_question) echo "$data"/questions/*/*.qs ;;
    fuzz_questionlimit) echo "$data"/system/mx.bt ;;
    fuzz_palette) echo "$data"/system/palette/colors.bt ;;
    fuzz_position) echo "$data"/system/position/pos.bt ;;
    fuzz_besttable) echo "$data"/top/best.bt ;;
    fuzz_savedgame) echo "$data"/save/save.bt ;;
    fuzz_rtf) echo "$data"/help/history.bt ;;
    fuzz_playerlist) echo "$data"/users/config/users.bt ;;
    fuzz_lastplayer) echo "$data"/users/config/config.bt ;;
    fuzz_password) echo "$data"/system/pass/passwords.bt ;;
    fuzz_csv) echo "$root"/docs/*.csv "$root"/fuzz/seeds/csv/*.csv ;;
    *) return 1 ;;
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

failed=()
for target in "${targets[@]}"; do
  seeds="$build/seeds/$target"
  corpus="$build/corpus/$target"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus"
  if ! files="$(seeds_of "$target")"; then
    echo "scripts/fuzz.sh: no seeds named for $target" >&2
    exit 2
  fi
  for file in $files; do
    [ -f "$file" ] && cp "$file" "$seeds/$(echo "${file#"$data"/}" | tr / _)"
  done
  log="$build/artifacts/$target.log"
  echo "fuzzing $target for ${seconds}s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
       -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
       "$corpus" "$seeds" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/  /"
  else
    echo "  $target FAILED; its log: $log" >&2
    grep -E 'ERROR|property does not hold|runtime error|Test unit written' "$log" | head -5 | sed 's/^/  /' >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
