/*
 * Converts the Qt string to a filesystem path and leaves the program's spelling to
 * text::exactProgramPathText.
 */
#include "desktop/windows_path.hpp"

#include <filesystem>

#include "text/path_text.hpp"

namespace qav94::desktop {

std::optional<std::string> windowsPathText(const QString& hostPath) {
  return text::exactProgramPathText(std::filesystem::path(hostPath.toStdString()));
}

}  // namespace qav94::desktop
