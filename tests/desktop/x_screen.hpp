#pragma once
// The X server the xcb platform draws on, reached by a connection of the test's own, so a helper
// thread can act as another program and a window manager's user while the program is busy:
// windows laid over the program's, a window moved, the pixels and the pointer on the screen.

#include <cstdint>

#include <QImage>
#include <QPoint>
#include <QRect>

struct xcb_connection_t;

namespace qav94::desktop::test {

class XScreen {
 public:
  // Connects to $DISPLAY; connected() says whether that worked.
  XScreen();
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  bool connected() const { return connection_ != nullptr; }
  // A window's inside on the root window.
  QRect placeOf(std::uint32_t window);
  // The inside of a window as the screen shows it (a covered part as the cover shows it).
  QImage pixelsOf(std::uint32_t window);
  // A window of one colour over the area, outside the window manager's reach, on screen when
  // this returns.
  std::uint32_t cover(const QRect& area, std::uint32_t colour);
  void remove(std::uint32_t window);
  // A move asked of the window manager, as a user's drag of the frame is.
  void move(std::uint32_t window, QPoint to);
  // The pointer put at a point of a window.
  void point(std::uint32_t window, QPoint at);
  // The pointer's picture as the screen shows it now.
  QImage cursor();

 private:
  void sync();

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t rootVisual_ = 0;
};

}  // namespace qav94::desktop::test
