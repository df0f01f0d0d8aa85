#include "desktop/window_frame.hpp"

namespace qav94::desktop {

// As on the old desktop: minimise and maximise come only with the system menu, and never on a
// dialog frame.
bool minimisable(kit::BorderStyle style, const kit::BorderIcons& icons) {
  return style != kit::BorderStyle::None && style != kit::BorderStyle::Dialog && icons.systemMenu && icons.minimize;
}

Qt::WindowFlags windowFlagsFor(kit::BorderStyle style, const kit::BorderIcons& icons) {
  if (style == kit::BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.systemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimisable(style, icons)) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize && style != kit::BorderStyle::Dialog) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

}  // namespace qav94::desktop
