#pragma once
// The old forms name Windows fonts; here they become installed families of the same metrics.

#include <string_view>

#include <QFont>

#include "kit/color.hpp"

namespace qav94::desktop {

// The installed family standing in for an old font name; unknown names are kept as they are
// and Qt's fallback (by style hint) takes over when no such family exists.
QString familyFor(std::string_view oldName);

QFont qtFont(const kit::Font& font);

}  // namespace qav94::desktop
