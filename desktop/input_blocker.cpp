#include "desktop/input_blocker.hpp"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace qav94::desktop {
namespace {

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ToolTip:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputBlocker::InputBlocker() { qApp->installEventFilter(this); }

InputBlocker::~InputBlocker() {
  if (qApp) qApp->removeEventFilter(this);
}

void InputBlocker::block(QWidget& window) { blocked_.emplace_back(&window); }

void InputBlocker::unblock(QWidget& window) {
  const auto found = std::find(blocked_.begin(), blocked_.end(), &window);
  if (found != blocked_.end()) blocked_.erase(found);
}

void InputBlocker::unblockAll(QWidget& window) { std::erase(blocked_, &window); }

bool InputBlocker::blocked(const QWidget& window) const {
  return std::find(blocked_.begin(), blocked_.end(), &window) != blocked_.end();
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  if (blocked_.empty() || !isUserInput(event->type()) || !watched->isWidgetType()) return false;
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  return window != nullptr && blocked(*window);
}

}  // namespace qav94::desktop
