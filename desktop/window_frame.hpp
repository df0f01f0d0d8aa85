#pragma once
// The frame of a form's window: its border style and border icons as Qt window flags.

#include <Qt>

#include "kit/form.hpp"

namespace qav94::desktop {

Qt::WindowFlags windowFlagsFor(kit::BorderStyle style, const kit::BorderIcons& icons);

// Whether the frame has a minimise box: only with the system menu, and never on a dialog frame.
bool minimisable(kit::BorderStyle style, const kit::BorderIcons& icons);

// Whether the frame has a maximise box: as the minimise box.
bool maximisable(kit::BorderStyle style, const kit::BorderIcons& icons);

// A frame where the window manager draws the boxes from the window type alone: it draws a close
// box on every title bar, and minimise and maximise boxes on every window but a toolbar, which it
// never maximises. A form without those two boxes is a toolbar there, or, when maximised and
// without a close box either, has no title bar (its caption stays its window's name).
enum class TypedFrame { AsFlags, ToolbarType, WithoutTitleBar };
TypedFrame typedFrameFor(kit::BorderStyle style, const kit::BorderIcons& icons, kit::WindowState state);

// Sizeable forms can be resized by the user; the others keep their size.
inline bool userResizable(kit::BorderStyle style) { return style == kit::BorderStyle::Sizeable; }

}  // namespace qav94::desktop
