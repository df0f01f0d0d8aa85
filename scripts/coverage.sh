#!/usr/bin/env bash
# Builds the engine and text suites with gcov coverage in build/coverage, runs them and prints what
# they leave unrun in engine/ and text/: the line and branch totals, then per file the lines
# whose branches are not all taken.
#
#   scripts/coverage.sh          the summary and the uncovered branches
#   scripts/coverage.sh html     also build/coverage/html/index.html, line by line
#
# Branches the compiler adds for exceptions and for code it proves unreachable are left out:
# they are no case a test could take.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh gcovr

build=build/coverage
jobs=${QAV94_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQAV94_DESKTOP=OFF \
  -DCMAKE_CXX_FLAGS="--coverage -O0" -DCMAKE_EXE_LINKER_FLAGS="--coverage" >/dev/null
cmake --build "$build" -j "$jobs" --target engine_tests text_tests
find "$build" -name '*.gcda' -delete
"$build/tests/engine/engine_tests" --gtest_brief=1
"$build/tests/text/text_tests" --gtest_brief=1

# Only the objects of the two libraries and of the tests (whose inlined headers count too).
options=(--root . --filter 'engine/' --filter 'text/' --exclude-throw-branches --exclude-unreachable-branches
  "$build/engine" "$build/text" "$build/tests")
echo
echo "== Lines and branches of engine/ and text/ run by their tests"
# The per-file line table goes to a file: gcovr replaces its output file, so never a device.
gcovr "${options[@]}" --print-summary --txt "$build/lines.txt"
echo
echo "== Branches not taken (\"Missing\": the lines holding them)"
gcovr "${options[@]}" --branches --txt - | awk '$4 !~ /^(100|--)%$/'
if [ "${1:-}" = html ]; then
  mkdir -p "$build/html"
  gcovr "${options[@]}" --branches --html-details "$build/html/index.html"
  echo "written: $build/html/index.html"
fi
