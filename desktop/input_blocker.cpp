#include "desktop/input_blocker.hpp"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QPushButton>
#include <QStyleHints>

namespace qav94::desktop {
namespace {

constexpr std::initializer_list<QEvent::Type> kUserInput = {
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::MouseMove,
    QEvent::Wheel,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::ContextMenu,
    QEvent::TouchBegin,
    QEvent::TouchUpdate,
    QEvent::TouchEnd,
    QEvent::TabletPress,
    QEvent::TabletRelease,
    QEvent::DragEnter,
    QEvent::DragMove,
    QEvent::Drop,
    QEvent::ToolTip,
};

bool isUserInput(QEvent::Type type) {
  return std::find(kUserInput.begin(), kUserInput.end(), type) != kUserInput.end();
}

bool stampedByTheWindowSystem(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

bool isPress(QEvent::Type type) { return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick; }

// Whether time a is at or before time b on the window system's clock, which wraps round.
bool notAfter(unsigned long a, unsigned long b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a - b)) <= 0;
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

void InputBlocker::handlerEnded() {
  // Input the program posted to itself meanwhile waits in Qt's queue.
  for (const QEvent::Type type : kUserInput) QCoreApplication::removePostedEvents(nullptr, type);
  if (!inputTimeIsReal()) return;
  if (!sinceLastInput_.isValid()) return;
  const unsigned long end = lastInputTime_ + static_cast<unsigned long>(sinceLastInput_.elapsed());
  if (!busyUntilSet_ || notAfter(busyUntil_, end)) busyUntil_ = end;
  busyUntilSet_ = true;
}

bool InputBlocker::inputTimeIsReal() const {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  if (!isUserInput(event->type()) || !watched->isWidgetType()) return false;
  auto& widget = static_cast<QWidget&>(*watched);
  if (dropped(widget, *event)) return true;
  const QWidget* window = widget.window();
  return window != nullptr && !blocked_.empty() && blocked(*window);
}

bool InputBlocker::dropped(QWidget& widget, const QEvent& event) {
  // Tips, drags and shortcuts carry no time of their own.
  const auto* input = dynamic_cast<const QInputEvent*>(&event);
  if (input == nullptr) return false;
  const unsigned long time = input->timestamp();
  // Only what the window system stamped: Qt makes some input of its own (a context menu from
  // a right click) without a time.
  if (event.spontaneous() && time != 0 && stampedByTheWindowSystem(event.type())) {
    if (busyUntilSet_ && inputTimeIsReal() && notAfter(time, busyUntil_)) return true;
    lastInputTime_ = time;
    sinceLastInput_.start();
  }

  if (releaseToDrop_ == &widget) {
    // The double click event that may follow the dropped press goes with it.
    if (event.type() == QEvent::MouseButtonDblClick) return true;
    if (event.type() == QEvent::MouseButtonRelease) {
      releaseToDrop_ = nullptr;
      return true;
    }
  }
  if (isPress(event.type())) {
    const bool soon = releasedButton_ && notAfter(releasedAt_, time) &&
                      time - releasedAt_ <
                          static_cast<unsigned long>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A push button's double click is one click: its second press is dropped, on the button
    // and in a window its click opened under the pointer.
    const bool second = soon && (releasedButton_->window() != widget.window() ||
                                 (releasedButton_ == &widget && qobject_cast<QPushButton*>(&widget) != nullptr));
    releasedButton_ = nullptr;
    if (second) {
      releaseToDrop_ = &widget;
      return true;
    }
  }
  if (event.type() == QEvent::MouseButtonRelease && qobject_cast<QAbstractButton*>(&widget)) {
    releasedButton_ = &widget;
    releasedAt_ = time;
  }
  return false;
}

}  // namespace qav94::desktop
