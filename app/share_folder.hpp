#pragma once
// The installed share/qav94 folder (help file, sample tables), found from the running executable
// so that an installation under any prefix, or the build tree, finds its own.

#include <filesystem>

namespace qav94::app {

std::filesystem::path installedShareFolder();

}  // namespace qav94::app
