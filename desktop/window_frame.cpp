#include "desktop/window_frame.hpp"

namespace qav94::desktop {

Qt::WindowFlags windowFlagsFor(kit::BorderStyle style, const kit::BorderIcons& icons) {
  if (style == kit::BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.systemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // As on the old desktop: minimise and maximise come only with the system menu, and never
    // on a dialog frame.
    const bool dialog = style == kit::BorderStyle::Dialog;
    if (icons.minimize && !dialog) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize && !dialog) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

}  // namespace qav94::desktop
