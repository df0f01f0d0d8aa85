#!/usr/bin/env bash
# The chart benchmark: the chart's drawing and painting (Release, offscreen Qt) of 100 and of
# 65 535 points, one series and ten. Figures: bench/chart/README.md.
#
#   scripts/bench-chart.sh [RUNS]   (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-11}
build=build/rbench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_BENCH=ON -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" --target chart-bench >/dev/null
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); source: commit $(git rev-parse --short HEAD)"
QT_QPA_PLATFORM=offscreen "$build/bench/chart/chart-bench" --runs "$runs"
