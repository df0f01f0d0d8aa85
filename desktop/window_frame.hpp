#pragma once
// The frame of a form's window: its border style and border icons as Qt window flags.

#include <Qt>

#include "kit/form.hpp"

namespace qav94::desktop {

Qt::WindowFlags windowFlagsFor(kit::BorderStyle style, const kit::BorderIcons& icons);

// Whether the frame has a minimise box: only with the system menu, and never on a dialog frame.
bool minimisable(kit::BorderStyle style, const kit::BorderIcons& icons);

// Sizeable forms can be resized by the user; the others keep their size.
inline bool userResizable(kit::BorderStyle style) { return style == kit::BorderStyle::Sizeable; }

}  // namespace qav94::desktop
