#pragma once
// The layer map of ARCHITECTURE.md read as data, and every #include of the tree checked against
// it. A row names a folder and what its files may include: other folders, single headers of a
// folder ("shell/program.hpp"), "*" for every folder of the map, "Qt" for Qt's headers. A file
// may always include from its own top-level folder; the row of the longest matching folder holds.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qav94::structure {

// Folder ("kit", "tests/desktop") to what its files may include.
using LayerMap = std::map<std::string, std::vector<std::string>>;

// The first table after the "## Layers" heading: its first column the folder, its last the
// comma-separated names it may include. Throws std::runtime_error when there is no such table.
LayerMap parseLayerMap(std::string_view markdown);

// A fault of the map itself or of the tree against it, readable as it stands.
struct Breach {
  std::string where;  // "kit/list_box.cpp:6", or a folder
  std::string what;
};

// Names in the map that are neither a folder of the map, "*", "Qt", nor a header in the tree.
std::vector<Breach> checkMap(const LayerMap& map, const std::filesystem::path& root);

// Every include of every source under the map's folders, and every top-level folder with sources
// that the map does not name. Build trees (build*) and hidden folders are not looked at.
std::vector<Breach> checkTree(const LayerMap& map, const std::filesystem::path& root);

}  // namespace qav94::structure
