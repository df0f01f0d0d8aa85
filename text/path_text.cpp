#include "text/path_text.hpp"

#include <algorithm>

#include "text/encoding.hpp"

namespace qav94::text {

std::filesystem::path hostPath(std::string_view programText) {
  std::string utf8 = toUtf8(programText);
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return std::filesystem::path(utf8);
}

std::string shownPath(const std::filesystem::path& path) { return fromUtf8(path.string()); }

std::string programPathText(const std::filesystem::path& path) {
  std::string text = shownPath(path);
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

// A character without a Windows-1252 byte becomes '?', a byte that is no UTF-8 is taken as a
// Windows-1252 byte, a backslash in a name reads back as a separator: either way the text no
// longer names the path, and the program would look for its files in another folder.
std::optional<std::string> exactProgramPathText(const std::filesystem::path& path) {
  const std::string& host = path.string();
  if (host.find('\\') != std::string::npos || toUtf8(fromUtf8(host)) != host) return std::nullopt;
  return programPathText(path);
}

}  // namespace qav94::text
