#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them side by side.
#
#   scripts/fuzz.sh [SECONDS]   run every target for SECONDS (default 60), all at once
#   scripts/fuzz.sh merge [N]   pick the N grown inputs (default 30) that reach the most new
#                               edges into build/fuzz/merged/<target>/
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
  # Picks, greedily, the grown inputs that reach the most edges the committed seeds do not, at
  # most ${2:-30} per target, into build/fuzz/merged/<target>/ for review before committing.
  limit=${2:-30}
  for target in "${targets[@]}"; do
    merged=$build/merged/$target
    rm -rf "$merged" && mkdir -p "$merged"
    # A merge first drops the grown inputs that add nothing at all.
    "$build/tests/fuzz/fuzz_$target" -merge=1 -use_counters=0 "$merged" "tests/fuzz/corpus/$target" \
      "$build/corpus/$target" >/dev/null 2>&1
    python3 - "$build/tests/fuzz/fuzz_$target" "tests/fuzz/corpus/$target" "$merged" "$limit" <<'PY'
import os, shutil, subprocess, sys, tempfile
fuzzer, seeds, merged, limit = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

def edges_of(path):
    # A merge of one input alone lists every edge it reaches.
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(f"{work}/in"); os.mkdir(f"{work}/out")
        shutil.copy(path, f"{work}/in/")
        subprocess.run([fuzzer, "-merge=1", "-use_counters=0", f"-merge_control_file={work}/control",
                        f"{work}/out", f"{work}/in"], capture_output=True)
        for line in open(f"{work}/control"):
            if line.startswith("COV "):
                return set(line.split()[2:])
    return set()

covered = set().union(set(), *(edges_of(f"{seeds}/{name}") for name in os.listdir(seeds)))
candidates = {name: edges_of(f"{merged}/{name}") for name in os.listdir(merged)
              if not os.path.exists(f"{seeds}/{name}")}
contents = {name: open(f"{merged}/{name}", "rb").read() for name in candidates}
for name in os.listdir(merged):
    os.remove(f"{merged}/{name}")
for _ in range(limit):
    best = max(candidates, key=lambda name: len(candidates[name] - covered), default=None)
    if best is None or not candidates[best] - covered:
        break
    print(f"{best}: {len(candidates[best] - covered)} new edges")
    covered |= candidates.pop(best)
    open(f"{merged}/{best}", "wb").write(contents[best])
PY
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
