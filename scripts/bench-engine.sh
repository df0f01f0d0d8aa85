#!/usr/bin/env bash
# The engine benchmark: three statements over the country-scale tables, each run as a whole
# qav94-sql process (Release build), side by side in one hyperfine run with GDAL's ogr2ogr on the
# same files and statements and with the floor of reading the table's bytes once; then peak
# memory. Figures and their reading: bench/README.md.
#
#   scripts/bench-engine.sh [RUNS]   (default 30 runs per command, after 3 warm-up runs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh gdal-bin hyperfine time python3

runs=${1:-30}
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF -DQAV94_DESKTOP=OFF >/dev/null
cmake --build "$build" --target mkdata qav94-sql >/dev/null

data=$build/country
"$build/tools/mkdata" --country --force "$data"
table=$data/QAV941.DBF
sql=$build/tools/qav94-sql
statements=(a-one-state b-select-all c-criteria-30-items)

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "table: $table, $(stat -c %s "$table") bytes"

# Both programs must give the same number of rows, or the comparison means nothing.
for s in "${statements[@]}"; do
  ours=$("$sql" "$data" "bench/statements/$s.sql" | tail -n 1)
  theirs=$(ogr2ogr -f CSV /vsistdout/ "$data" -dialect OGRSQL -sql "@bench/statements/$s.ogr.sql" | tail -n +2 | wc -l)
  echo "$s: qav94-sql $ours, ogr2ogr ROWS $theirs"
  [ "$ours" = "ROWS $theirs" ] || { echo "row counts differ for $s" >&2; exit 1; }
done

# Without a shell (-N); hyperfine sends every command's output to /dev/null.
commands=(-n floor "cat $table")
for s in "${statements[@]}"; do
  commands+=(-n "qav94-sql $s" "$sql $data bench/statements/$s.sql")
  commands+=(-n "ogr2ogr $s" "ogr2ogr -f CSV /vsistdout/ $data -dialect OGRSQL -sql @bench/statements/$s.ogr.sql")
done
hyperfine -N --warmup 3 --runs "$runs" --export-json "$build/engine.json" "${commands[@]}" >/dev/null

python3 - "$build/engine.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
floor = results["floor"]["median"]
print(f"\n| statement | qav94-sql median | ogr2ogr median | ogr2ogr / qav94-sql | qav94-sql / floor |")
print(f"|---|---|---|---|---|")
for s in ["a-one-state", "b-select-all", "c-criteria-30-items"]:
    ours = results[f"qav94-sql {s}"]["median"]
    theirs = results[f"ogr2ogr {s}"]["median"]
    print(f"| {s} | {ours * 1000:.1f} ms | {theirs * 1000:.1f} ms | {theirs / ours:.1f}x | {ours / floor:.2f}x |")
print(f"| floor (cat) | {floor * 1000:.1f} ms | | | |")
PY

echo
size=$(stat -c %s "$table")
for s in "${statements[@]}"; do
  peak=$( { /usr/bin/time -v "$sql" "$data" "bench/statements/$s.sql" > /dev/null; } 2>&1 | awk -F': ' '/Maximum resident/ {print $2}')
  echo "$s: peak RSS $((peak / 1024)) MiB (twice the table: $((2 * size / 1048576)) MiB)"
done
