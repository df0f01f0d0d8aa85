#pragma once
// The program's windows put on the screen again from the pixels they last painted, for use
// inside a long handler. The event loop does not run there, so without a compositor a window
// covered and uncovered meanwhile would keep what the cover left on it until the handler ends.
// Nothing is painted anew and no event is processed, so nothing can enter the handler.

#include <QElapsedTimer>

namespace qav94::desktop {

class WindowRefresh {
 public:
  // Often enough that an uncovered window looks drawn at once, seldom enough to cost little.
  static constexpr int intervalMs = 200;

  // A handler starts: the windows on screen are as they were painted.
  void restart() { sinceRefresh_.start(); }
  // Every visible top-level window to the screen again, once intervalMs have passed (on X: no
  // other platform loses a window's pixels).
  void refreshWhenDue();

 private:
  QElapsedTimer sinceRefresh_;
};

}  // namespace qav94::desktop
