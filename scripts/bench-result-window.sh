#!/usr/bin/env bash
# The result-window benchmark: the program (Release, desktop platform, offscreen Qt) runs the
# widest request on the country tables from the query button until the result window has been
# painted, beside the engine alone on the same statement; repeated in one process, then as whole
# processes under hyperfine; then peak memory; then, when xvfb-run is there, the in-process runs
# again on a real X server. Figures and their reading: bench/result_window/README.md.
#
#   scripts/bench-result-window.sh [RUNS]   (default 30: queries in one process, and processes)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh hyperfine time python3

runs=${1:-30}
warmup=2
build=build/rbench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_BENCH=ON -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" --target mkdata result-window-bench result-window-engine >/dev/null
bench=$PWD/$build/bench/result_window/result-window-bench
engine=$PWD/$build/bench/result_window/result-window-engine

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/country
"$build/tools/mkdata" --country --force "$data"
# Qt wants a private runtime folder; a bare root shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "table: $data/QAV941.DBF, $(stat -c %s "$data/QAV941.DBF") bytes"
# Others may be changing the engine or the desktop in this working tree: say what was built.
changed=$(git status --porcelain -- engine kit desktop shell request result dialogs text tools | wc -l)
echo "source: commit $(git rev-parse --short HEAD), $changed files of the program's folders changed or new beyond it"
echo

# In one process: the first query, then RUNS more, each followed by the engine alone.
"$bench" "$data" --runs $((runs + 1)) --statement "$scratch/statement.sql"

# Whole processes: each starts the program, goes to the toolbar, runs one query and records its
# figures; the engine's process runs the statement the program ran.
hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$build/result-window.json" \
  -n program "$bench $data --runs 1 --program-only --record $scratch/program.txt" \
  -n engine "$engine $data $scratch/statement.sql --record $scratch/engine.txt" >/dev/null

python3 - "$build/result-window.json" "$scratch/program.txt" "$scratch/engine.txt" "$warmup" <<'PY'
import json, statistics, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
warmup = int(sys.argv[4])
def records(path):
    return [list(map(float, line.split())) for line in open(path)][warmup:]
program = records(sys.argv[2])
engine = records(sys.argv[3])
med = lambda rows, i: statistics.median(r[i] for r in rows)
painted, shown, box, to_paint, close = (med(program, i) for i in range(5))
alone = med(engine, 0)
print(f"\nwhole processes, {len(program)} each (the only query of a fresh process):\n")
print("| | median |")
print("|---|---|")
print(f"| program: query button to result window painted | {painted:.1f} ms |")
print(f"| of it: to the window shown / message box / shown to painted | {shown:.1f} / {box:.1f} / {to_paint:.1f} ms |")
print(f"| painted to closed (OK) | {close:.1f} ms |")
print(f"| engine alone in its process: open and every field read | {alone:.1f} ms |")
print(f"| program / engine alone | {painted / alone:.2f}x |")
print(f"| whole program process (start-up, toolbar, one query, exit) | {results['program']['median'] * 1000:.1f} ms |")
print(f"| whole engine process | {results['engine']['median'] * 1000:.1f} ms |")
print(f"\ntarget under 500 ms for the first query: {'met' if painted < 500 else 'missed'}")
PY

echo
peak() { { /usr/bin/time -v "$@" >/dev/null; } 2>&1 | awk -F': ' '/Maximum resident/ {printf "%.1f", $2 / 1024}'; }
echo "peak resident set (/usr/bin/time -v):"
echo "  program, start-up to the toolbar, no query: $(peak "$bench" "$data" --runs 0) MiB"
query_peak=$(peak "$bench" "$data" --runs 1 --program-only)
echo "  program, one query to the painted result window and back: $query_peak MiB (target under 300 MiB: $(awk -v p="$query_peak" 'BEGIN { print (p < 300 ? "met" : "missed") }'))"
echo "  engine alone, one run: $(peak "$engine" "$data" "$scratch/statement.sql") MiB"

if command -v xvfb-run >/dev/null; then
  echo
  echo "on a real X server (Xvfb, xcb platform):"
  QT_QPA_PLATFORM=xcb xvfb-run -a "$bench" "$data" --runs $((runs + 1))
fi
