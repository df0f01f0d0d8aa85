#pragma once
// What the desktop benchmarks share: waiting for the windows to be still before the next step.

#include "desktop/desktop_platform.hpp"

namespace qav94::bench {

// Runs the event loop until the window system's echoes of the program's last window changes
// have passed, as a user's next click comes after them. Waits in the event loop rather than
// spinning, so the wait takes no processor from the runs; gives up after 10 s.
void settle(const desktop::DesktopPlatform& platform);

}  // namespace qav94::bench
