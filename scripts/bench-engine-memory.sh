#!/usr/bin/env bash
# The engine's memory benchmark: peak memory of a statement that returns 50 rows of a table fifty
# times the country size (941 MB), and of SELECT * over the country table, each as a whole
# qav94-sql process (Release build); then the time of SELECT * over the country table, side by
# side with the qav94-sql of a baseline commit when one is given. Figures: bench/README.md.
#
#   scripts/bench-engine-memory.sh [BASELINE_COMMIT]   (5 memory runs, 30 timed runs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh hyperfine time python3

baseline=${1:-}
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF -DQAV94_DESKTOP=OFF >/dev/null
cmake --build "$build" -j 3 --target mkdata qav94-sql >/dev/null
programs=("$build/tools/qav94-sql")
if [ -n "$baseline" ]; then
  # The baseline's sources, exported into the build folder and built the same way.
  old=$build/baseline
  rm -rf "$old/src" && mkdir -p "$old/src"
  git archive "$baseline" | tar -x -C "$old/src"
  cmake -S "$old/src" -B "$old/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF -DQAV94_DESKTOP=OFF >/dev/null
  cmake --build "$old/build" -j 3 --target qav94-sql >/dev/null
  programs+=("$old/build/tools/qav94-sql")
fi

data=$build/country
"$build/tools/mkdata" --country --force "$data"
# Fifty copies of the country table's records under one header.
big=$build/country50
mkdir -p "$big"
python3 - "$data/QAV941.DBF" "$big/QAV941.DBF" 50 <<'PY'
import struct, sys
source, target, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = open(source, "rb").read()
count, header, length = struct.unpack_from("<IHH", data, 4)
records = data[header:header + count * length]
with open(target, "wb") as out:
    out.write(data[:4] + struct.pack("<I", count * copies) + data[8:header])
    for _ in range(copies):
        out.write(records)
    out.write(b"\x1a")
PY
echo "50x table: $big/QAV941.DBF, $(stat -c %s "$big/QAV941.DBF") bytes"

# Median of five runs of the maximum resident set, in MiB.
peak() {
  for _ in 1 2 3 4 5; do
    { /usr/bin/time -v "$@" > /dev/null; } 2>&1 | awk -F': ' '/Maximum resident/ {print $2}'
  done | sort -n | sed -n 3p | awk '{printf "%.1f", $1 / 1024}'
}
for program in "${programs[@]}"; do
  echo "$program:"
  echo "  d-fifty-rows on the 50x table: $("$program" "$big" bench/statements/d-fifty-rows.sql | tail -n 1), peak $(peak "$program" "$big" bench/statements/d-fifty-rows.sql) MiB"
  echo "  b-select-all on the country table: peak $(peak "$program" "$data" bench/statements/b-select-all.sql) MiB"
done

commands=()
for program in "${programs[@]}"; do commands+=(-n "$program b-select-all" "$program $data bench/statements/b-select-all.sql"); done
hyperfine -N --warmup 3 --runs 30 --export-json "$build/memory.json" "${commands[@]}" >/dev/null
python3 - "$build/memory.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f"{r['command']}: median {r['median'] * 1000:.1f} ms")
PY
