#include "desktop/screen_fit.hpp"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace qav94::desktop {

QRect fittedInto(const QRect& frame, const QRect& area) {
  const QSize size = frame.size().boundedTo(area.size());
  const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(left, top), size};
}

namespace {

// How long after a placement the window system may still be putting its frame around the
// window (or moving it back where it first mapped it), and how often it is put right meanwhile;
// after that a move is the user's.
const int settlingMs = 1000;
const int settlingCorrections = 4;

// The frame the window manager last put around any of the program's framed windows: the best
// guess for one it has not framed yet, since it frames them alike.
QMargins lastFrameSeen;

}  // namespace

ScreenPlacement::ScreenPlacement(QWidget& window) : window_(window) { window.installEventFilter(this); }

void ScreenPlacement::place(QPoint frameTopLeft) {
  wanted_ = frameTopLeft;
  corrections_ = settlingCorrections;
  settling_.start();
  apply();
}

bool ScreenPlacement::settling() const {
  return wanted_ && corrections_ > 0 && settling_.isValid() && settling_.elapsed() < settlingMs;
}

// The window system tells the frame it has put around a window it shows. A hidden window has
// none (the frame is taken away with it), and the one it had is the best guess for its next show.
QMargins ScreenPlacement::frameMargins() {
  if (window_.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  const QWindow* native = window_.windowHandle();
  if (native != nullptr && !native->frameMargins().isNull()) known_ = lastFrameSeen = native->frameMargins();
  return known_.isNull() ? lastFrameSeen : known_;
}

// From the window system's frame: Qt's own may not have caught up yet.
QPoint ScreenPlacement::frameTopLeft() {
  const QMargins frame = frameMargins();
  return window_.geometry().topLeft() - QPoint(frame.left(), frame.top());
}

void ScreenPlacement::apply() {
  assumed_ = frameMargins();
  const QRect frame(*wanted_, window_.size().grownBy(assumed_));
  const QScreen* screen = window_.screen();
  const QRect fitted = screen != nullptr ? fittedInto(frame, screen->availableGeometry()) : frame;
  // The frame's edges around the client area stay as they are; only the client shrinks.
  if (fitted.size() != frame.size()) window_.resize(window_.size() - (frame.size() - fitted.size()));
  placedAt_ = fitted.topLeft();
  if (!window_.isVisible() || !assumed_.isNull()) {
    // The client area where the frame reckoned with puts it. Hidden, it is framed anew there when
    // shown. Shown, Qt may not know the frame yet or keep a stale one (a frame it thinks is at
    // the point already): a move of the frame would do nothing, leaving the title bar off the
    // screen (seen at 2x under load).
    window_.setGeometry(QRect(placedAt_ + QPoint(assumed_.left(), assumed_.top()), window_.size()));
    return;
  }
  // No frame seen yet: just shown, it would put its client area at the point, the frame a title
  // bar higher: the window system is asked for the frame's place too.
  window_.move(placedAt_);
  window_.windowHandle()->setFramePosition(placedAt_);
}

// The window system's frame shows in a move (the client area shifts inside it), a resize, or at
// the latest when the window is activated.
bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool told = type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate;
  if (watched == &window_ && told && settling() && window_.isVisible() &&
      !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
      (frameMargins() != assumed_ || frameTopLeft() != placedAt_)) {
    --corrections_;
    apply();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qav94::desktop
