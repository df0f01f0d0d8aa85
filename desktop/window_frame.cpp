/*
 * Turns a form's border style and icons into Qt window flags, and into a TypedFrame for window
 * managers that go by the window type. Both results rest on minimisable and maximisable, so they
 * agree on which boxes a form has.
 */
#include "desktop/window_frame.hpp"

namespace qav94::desktop {

// As on the old desktop: minimise and maximise come only with the system menu, and never on a
// dialog frame.
bool minimisable(kit::BorderStyle style, const kit::BorderIcons& icons) {
  return style != kit::BorderStyle::None && style != kit::BorderStyle::Dialog && icons.systemMenu && icons.minimize;
}

bool maximisable(kit::BorderStyle style, const kit::BorderIcons& icons) {
  return style != kit::BorderStyle::None && style != kit::BorderStyle::Dialog && icons.systemMenu && icons.maximize;
}

Qt::WindowFlags windowFlagsFor(kit::BorderStyle style, const kit::BorderIcons& icons) {
  if (style == kit::BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
  // CustomizeWindowHint switches off Qt's default title bar hints, so only the boxes added here
  // are asked for.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.systemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimisable(style, icons)) flags |= Qt::WindowMinimizeButtonHint;
    if (maximisable(style, icons)) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

TypedFrame typedFrameFor(kit::BorderStyle style, const kit::BorderIcons& icons, kit::WindowState state) {
  if (style == kit::BorderStyle::None || minimisable(style, icons) || maximisable(style, icons)) {
    return TypedFrame::AsFlags;
  }
  if (state != kit::WindowState::Maximized) return TypedFrame::ToolbarType;
  // A Dialog form with a system menu is ToolbarType while normal but AsFlags when maximised, since
  // a toolbar would not be maximised; without the system menu it is WithoutTitleBar.
  return icons.systemMenu ? TypedFrame::AsFlags : TypedFrame::WithoutTitleBar;
}

}  // namespace qav94::desktop
