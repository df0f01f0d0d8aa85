#include "desktop/screen_fit.hpp"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qav94::desktop {

QRect fittedInto(const QRect& frame, const QRect& area) {
  const QSize size = frame.size().boundedTo(area.size());
  const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(left, top), size};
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
