#!/usr/bin/env bash
# Builds the program, writes the Acre sample tables and the help file into run/ and starts the
# program there (the tables are looked up in the current directory, the help in the start one).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

mkdir -p run
"$build/tools/mkdata" run
cp data/QAV.HLP run/QAV.HLP
cd run
exec "../$build/app/qav94" "$@"
