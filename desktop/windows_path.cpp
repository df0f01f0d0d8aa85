#include "desktop/windows_path.hpp"

#include "desktop/qt_text.hpp"

#include <algorithm>

namespace qav94::desktop {

std::optional<std::string> windowsPathText(const QString& hostPath) {
  if (hostPath.contains(QLatin1Char('\\'))) return std::nullopt;
  std::optional<std::string> text = toAnsiExactly(hostPath);
  if (text) std::replace(text->begin(), text->end(), '/', '\\');
  return text;
}

}  // namespace qav94::desktop
