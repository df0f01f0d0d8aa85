#!/usr/bin/env bash
# The municipality-window benchmark: the program (Release, desktop platform, offscreen Qt) on the
# country tables, from "Determinado Município" to the municipality window painted with its grid
# filled, beside the engine's scan of the same table; then the grid's incremental search.
# Figures and their reading: bench/municipality_window/README.md.
#
#   scripts/bench-municipality-window.sh [RUNS]   (default 30 loads)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

runs=${1:-30}
build=build/mbench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_BENCH=ON -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" -j "${QAV94_JOBS:-$(nproc)}" --target mkdata municipality-window-bench >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/country
"$build/tools/mkdata" --country "$data"
# Qt wants a private runtime folder; a bare root shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "source: commit $(git rev-parse --short HEAD)"
"$build/bench/municipality_window/municipality-window-bench" "$data" "$runs"
if command -v xvfb-run >/dev/null; then
  echo
  echo "on a real X server (Xvfb, xcb platform):"
  QT_QPA_PLATFORM=xcb xvfb-run -a "$build/bench/municipality_window/municipality-window-bench" "$data" "$runs"
fi
