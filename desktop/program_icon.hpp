#pragma once
// The program's icon for the desktop's menus, drawn from the same picture the program shows:
// PNG at the sizes the hicolor theme asks for and SVG.

#include <filesystem>
#include <optional>
#include <string>

namespace qav94::desktop {

// Writes themeFolder/NNxNN/apps/name.png (48, 128, 256) and themeFolder/scalable/apps/name.svg.
// Nothing when all were written, else what failed (UTF-8). Needs the Qt application.
std::optional<std::string> writeProgramIcon(const std::filesystem::path& themeFolder, const std::string& name);

}  // namespace qav94::desktop
