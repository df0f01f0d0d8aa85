#!/usr/bin/env bash
# Builds the program, writes the Acre sample tables (only when run/ has no survey tables: tables a
# user put there are never replaced) and the help file into run/ and starts the program there
# (the tables are looked up in the current directory, the help in the start one).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build/release
jobs=${QAV94_JOBS:-$(nproc)}  # fewer when several builds share the machine
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQAV94_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs"

mkdir -p run
if [ -z "$(find run -maxdepth 1 -iname 'qav94[12].dbf')" ]; then
  "$build/tools/mkdata" run
fi
cp data/QAV.HLP run/QAV.HLP
# Qt wants a private runtime folder and says so on the terminal when a bare shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
cd run
status=0
"../$build/app/qav94" "$@" || status=$?
exit "$status"
