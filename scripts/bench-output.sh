#!/usr/bin/env bash
# The save and print benchmark: the program (Release, desktop platform, offscreen Qt) saves the
# widest answer of the country tables again and again, as TXT + LAY, as a workbook and as CSV,
# beside the floor of writing the same bytes with one write and, for the workbook, beside GDAL's
# `ogr2ogr -f XLSX` of the same table (Debian gdal-bin, installed here for the benchmark only; the
# program itself does not need it), then prints the widest answer of the Acre tables to PDF (pages per
# second, resident set over the print) and, once, the country's. Figures: bench/output/README.md.
#
#   scripts/bench-output.sh [RUNS]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh time gdal-bin

runs=${1:-15}
build=build/rbench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_BENCH=ON -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" --target mkdata output-bench >/dev/null
bench=$PWD/$build/bench/output/output-bench

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/tools/mkdata" --country "$scratch/country" >/dev/null
"$build/tools/mkdata" "$scratch/acre" >/dev/null
# Qt wants a private runtime folder; a bare root shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); source: commit $(git rev-parse --short HEAD)"
echo "saved files go to $scratch/out ($(df --output=fstype "$scratch" | tail -1))"
echo
echo "== country tables: save as TXT + LAY, workbook, CSV"
"$bench" "$scratch/country" "$scratch/out" --runs "$runs" --forms txt,xlsx,csv
echo
echo "== Acre tables: save and print"
"$bench" "$scratch/acre" "$scratch/out" --runs "$runs" --print
echo
echo "== country tables: save and print once (about 20 000 pages)"
{ /usr/bin/time -v "$bench" "$scratch/country" "$scratch/out" --runs 1 --print; } 2>&1 |
  grep -E "^\||resident|Maximum resident"
