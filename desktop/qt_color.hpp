/*
 * Builds an opaque QColor from the red, green and blue channels.
 */
#pragma once

#include <QColor>

#include "kit/color.hpp"

namespace qav94::desktop {

inline QColor toQColor(kit::Color color) { return QColor(color.r, color.g, color.b); }

}  // namespace qav94::desktop
