#pragma once
// Paths handed to the program are Windows-1252 text with backslashes, as the program builds
// them itself (kit::hostPath turns them back). A name that cannot be written that way (a
// character outside the code page, or a backslash inside a name) has no such text.

#include <QString>

#include <optional>
#include <string>

namespace qav94::desktop {

std::optional<std::string> programPathText(const QString& hostPath);

}  // namespace qav94::desktop
