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
// Windows-1252 byte, a backslash in a name reads back as a separator: either way the text no
// longer names the path, and the program would look for its files in another folder.
std::optional<std::string> exactProgramPathText(const std::filesystem::path& path) {
  std::string text = programPathText(path);
  if (toUtf8(text) != path.string() || text.find('\\') != std::string::npos) return std::nullopt;
  return text;
}

}  // namespace qav94::text
