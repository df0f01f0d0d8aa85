#!/usr/bin/env bash
# Runs the desktop suite on a real X server with a window manager (Xvfb + openbox) instead of
# Qt's offscreen platform: window frames, activation and the window system's input show only
# there. SCALE is Qt's scale factor (1 when not given); the screen is 1024x768 times SCALE, so the
# program always sees 1024x768. Further arguments go to the suite (--gtest_filter=...).
# Usage: scripts/test-on-x.sh [SCALE] [suite arguments ...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

scale=${1:-1}
[ $# -gt 0 ] && shift
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1024 * s, 768 * s }')

build=build/test
jobs=${QAV94_JOBS:-$(nproc)}  # fewer when several builds share the machine
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQAV94_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs" --target desktop_tests

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan_x11.supp
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# openbox first, and the suite once it manages windows; xvfb-run ends the server after.
xvfb-run -a -s "-screen 0 $screen -nolisten tcp" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  window_manager=$!
  trap "kill $window_manager" EXIT
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  "$0" "$@"' "$build/tests/desktop/desktop_tests" "$@"
