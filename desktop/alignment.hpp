/*
 * Maps the kit's horizontal alignment to Qt's flag; Left leaves the switch and shares the final
 * return.
 */
#pragma once

#include <Qt>

#include "kit/color.hpp"

namespace qav94::desktop {

inline Qt::Alignment horizontalAlignment(kit::Alignment alignment) {
  switch (alignment) {
    case kit::Alignment::Center:
      return Qt::AlignHCenter;
    case kit::Alignment::Right:
      return Qt::AlignRight;
    case kit::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace qav94::desktop
