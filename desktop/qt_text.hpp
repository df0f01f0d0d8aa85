#pragma once
// Program text is Windows-1252; Qt speaks UTF-16. These are the only crossings between the two.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace qav94::desktop {

QString toQString(std::string_view ansi);

// Characters Windows-1252 lacks become '?'.
std::string toAnsi(const QString& text);

// The text as Windows-1252 when every character has a byte there; none otherwise (a file name
// that would silently change into another one).
std::optional<std::string> toAnsiExactly(const QString& text);

}  // namespace qav94::desktop
