#include "desktop/screen_fit.hpp"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qav94::desktop {

QRect fittedInto(const QRect& frame, const QRect& area) {
  const QSize size = frame.size().boundedTo(area.size());
  const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(left, top), size};
}

namespace {

// A window just shown may not know its frame yet and would put its client area at the point,
// the frame a title bar higher: the window system is asked for the frame's place too.
void moveFrameTo(QWidget& window, QPoint frameTopLeft) {
  window.move(frameTopLeft);
  if (QWindow* native = window.windowHandle()) native->setFramePosition(frameTopLeft);
}

}  // namespace

void placeOnItsScreen(QWidget& window, QPoint frameTopLeft) {
  // The window system's frame, which a window just shown may know before Qt's widget does.
  const QWindow* native = window.windowHandle();
  const QSize frameSize = native != nullptr ? window.size().grownBy(native->frameMargins())
                                            : window.frameGeometry().size();
  const QRect frame(frameTopLeft, frameSize);
  const QScreen* screen = window.screen();
  const QRect fitted = screen != nullptr ? fittedInto(frame, screen->availableGeometry()) : frame;
  // The frame's edges around the client area stay as they are; only the client shrinks.
  if (fitted.size() != frame.size()) window.resize(window.size() - (frame.size() - fitted.size()));
  moveFrameTo(window, fitted.topLeft());
}

void fitOnItsScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect frame = window.frameGeometry();
  const QRect fitted = fittedInto(frame, screen->availableGeometry());
  if (fitted == frame) return;
  // The frame's edges around the client area stay as they are; only the client shrinks.
  if (fitted.size() != frame.size()) window.resize(window.size() - (frame.size() - fitted.size()));
  window.move(fitted.topLeft());
}

}  // namespace qav94::desktop
