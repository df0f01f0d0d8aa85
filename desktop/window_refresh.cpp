#include "desktop/window_refresh.hpp"

#include <QApplication>
#include <QBackingStore>
#include <QWidget>
#include <QWindow>

namespace qav94::desktop {

void WindowRefresh::refreshWhenDue() {
  if (sinceRefresh_.isValid() && sinceRefresh_.elapsed() < intervalMs) return;
  sinceRefresh_.start();
  // Only an X server loses a window's pixels: a Wayland compositor keeps every window's buffer,
  // and offscreen nothing is shown.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    QWindow* window = widget->windowHandle();
    QBackingStore* store = widget->backingStore();
    // A window not yet exposed has painted nothing to put back.
    if (!widget->isVisible() || window == nullptr || !window->isExposed() || store == nullptr) continue;
    store->flush(QRegion(widget->rect()), window);
  }
}

}  // namespace qav94::desktop
