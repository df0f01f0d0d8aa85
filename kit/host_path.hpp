#pragma once
// The program builds paths the old way, as Windows-1252 text with backslashes
// (DirInicial + "\QAV.HLP"). This is the one place that turns such a text into a path of this
// file system: backslashes become '/', the text becomes UTF-8.

#include <filesystem>
#include <string>
#include <string_view>

namespace qav94::kit {

std::filesystem::path hostPath(std::string_view windowsPathText);

// The reverse, for a path that goes back into program text (e.g. the current directory).
std::string programPathText(const std::filesystem::path& path);

}  // namespace qav94::kit
