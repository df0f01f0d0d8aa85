#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them side by side.
#
#   scripts/fuzz.sh [SECONDS]   run every target for SECONDS (default 60), all at once
#   scripts/fuzz.sh merge       minimise what the runs found into build/fuzz/merged/<target>/
#
# The grown corpus stays in build/fuzz/corpus/<target>/ and crash files in
# build/fuzz/crashes/<target>/; neither is committed. The committed seeds in
# tests/fuzz/corpus/<target>/ are read by every run and replayed by the test suite; add to them
# only a few minimised inputs that reach new code, and reproducers of fixed faults.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-14 libclang-rt-14-dev

build=build/fuzz
targets=(dbf_reader statement)
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$flags" -DQAV94_DESKTOP=OFF -DQAV94_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

if [ "${1:-}" = merge ]; then
  for target in "${targets[@]}"; do
    merged=$build/merged/$target
    rm -rf "$merged" && mkdir -p "$merged"
    # Keeps only inputs that add coverage beyond the committed seeds.
    cp tests/fuzz/corpus/"$target"/* "$merged"/
    "$build/tests/fuzz/fuzz_$target" -merge=1 "$merged" "$build/corpus/$target" 2>&1 | grep -E 'MERGE-OUTER: [0-9]+ new files' || true
    echo "$target: $(ls "$merged" | wc -l) files in $merged"
  done
  exit 0
fi

seconds=${1:-60}
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  "$build/tests/fuzz/fuzz_$target" "$build/corpus/$target" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -artifact_prefix="$build/crashes/$target/" -print_final_stats=1 \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  wait "${pids[$i]}" || status=1
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo "?")
  crashes=$(find "$build/crashes/$target" -type f | wc -l)
  echo "$target: $executions executions in ${seconds}s, $crashes crash files in $build/crashes/$target (log $build/$target.log)"
done
exit $status
