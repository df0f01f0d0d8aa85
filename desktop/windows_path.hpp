#pragma once
// A path the user chose, handed to the program as the old system wrote paths: Windows-1252
// text with backslashes, so the program finds the file name after the last "\" (text::hostPath
// turns it back). A name that cannot be written that way (a character outside the code page,
// or a backslash inside a name) has no such text.

#include <optional>
#include <string>

#include <QString>

namespace qav94::desktop {

std::optional<std::string> windowsPathText(const QString& hostPath);

}  // namespace qav94::desktop
