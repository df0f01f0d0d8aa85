#pragma once
// What the desktop benchmarks share: running their steps inside the program's event loop, and
// waiting for the windows to be still before the next step.

#include <functional>

#include "desktop/desktop_platform.hpp"
#include "kit/application.hpp"

namespace qav94::bench {

// The offscreen platform unless another is asked for, without its notice that it cannot raise
// windows (given on every raise: noise, not a fault). Before the QApplication is made.
void useQuietOffscreenPlatform();

// Runs steps at the event loop's first turn and ends the loop after them; a failure of theirs is
// printed after "name: " on standard error. Returns whether they ran through.
bool runInProgram(kit::Application& app, const char* name, const std::function<void()>& steps);

// Runs the event loop until the window system's echoes of the program's last window changes
// have passed, as a user's next click comes after them. Waits in the event loop rather than
// spinning, so the wait takes no processor from the runs; gives up after 10 s.
void settle(const desktop::DesktopPlatform& platform);

}  // namespace qav94::bench
