#include "text/path_text.hpp"

#include <algorithm>

#include "text/encoding.hpp"

namespace qav94::text {

std::filesystem::path hostPath(std::string_view windowsPathText) {
  std::string utf8 = toUtf8(windowsPathText);
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return std::filesystem::path(utf8);
}

std::string programPathText(const std::filesystem::path& path) { return fromUtf8(path.string()); }

// A character without a Windows-1252 byte becomes '?', a byte that is no UTF-8 is taken as a
// Windows-1252 byte: either way the text no longer reads back as the path.
std::optional<std::string> exactProgramPathText(const std::filesystem::path& path) {
  std::string text = programPathText(path);
  if (toUtf8(text) != path.string()) return std::nullopt;
  return text;
}

}  // namespace qav94::text
