#!/usr/bin/env bash
# Builds the fuzz targets for libFuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz, then fuzzes every target at once
# for SECONDS each (60 unless told), from its committed inputs on.
#
#   scripts/fuzz.sh [SECONDS]
#
# What a target finds that is new is kept in build/fuzz/corpus/NAME/ for the
# next run. An input that breaks a rule lands in build/fuzz/crashes/NAME/;
# the run then fails and prints it, to be committed to
# tests/fuzz/regressions/NAME/ with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=build/fuzz

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DZT_FUZZ=ON -DZT_TESTS=OFF -DZT_SANITIZE=ON -DZT_WERROR=ON >/dev/null
cmake --build "$dir" --target zt_fuzzers

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan-system-libraries.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14

# libFuzzer ends the process without taking the targets' scratch folders
# away, so they go in the build folder, and away after the run.
export TMPDIR=$PWD/$dir/tmp
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"

names=()
for fuzzer in "$dir"/fuzzers/*; do
  name=$(basename "$fuzzer")
  names+=("$name")
  rm -rf "$dir/crashes/$name"
  mkdir -p "$dir/corpus/$name" "$dir/crashes/$name"
  inputs=("$dir/corpus/$name" "tests/fuzz/corpus/$name")
  [ -d "tests/fuzz/regressions/$name" ] && inputs+=("tests/fuzz/regressions/$name")
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/crashes/$name/")
  [ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
  "$fuzzer" "${options[@]}" "${inputs[@]}" >"$dir/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/$name.log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz $name: ${runs:-?} executions in $seconds s, no rule broken"
    continue
  fi
  failed=1
  echo "fuzz $name FAILED (exit $status) after ${runs:-?} executions; its log, $dir/$name.log, ends:"
  tail -n 60 "$dir/$name.log"
  for crash in "$dir/crashes/$name"/*; do
    [ -f "$crash" ] || continue
    echo "input $crash, to commit to tests/fuzz/regressions/$name/ once mended; in base64:"
    base64 "$crash"
  done
done
rm -rf "$TMPDIR"
exit $failed
