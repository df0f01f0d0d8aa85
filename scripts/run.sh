#!/usr/bin/env bash
# Builds the program, writes the Acre sample tables into run/ and runs a sample statement there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

mkdir -p run
"$build/tools/mkdata" run
"$build/tools/qav94-sql" run tools/sample-statement.sql
