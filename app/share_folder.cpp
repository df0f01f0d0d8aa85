#include "app/share_folder.hpp"

#include <system_error>

namespace qav94::app {

std::filesystem::path installedShareFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // QAV94_SHARE_FROM_BIN: share/qav94 relative to the executables' folder, from the install layout.
  return (executable.parent_path() / QAV94_SHARE_FROM_BIN).lexically_normal();
}

}  // namespace qav94::app
