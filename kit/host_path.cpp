/*
 * Turns the program's Windows path text into a UTF-8 host path with forward slashes, and
 * re-encodes host paths for the program.
 */
#include "kit/host_path.hpp"

#include <algorithm>

#include "text/encoding.hpp"

namespace qav94::kit {

std::filesystem::path hostPath(std::string_view windowsPathText) {
  std::string utf8 = text::toUtf8(windowsPathText);
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return std::filesystem::path(utf8);
}

std::string programPathText(const std::filesystem::path& path) { return text::fromUtf8(path.string()); }

}  // namespace qav94::kit
