/*
 * Reads a table of folders out of a markdown text and reports the includes of a source tree that
 * the table does not permit. checkTree walks the top-level folders and passes their source files
 * to checkFile, which collects the include directives, resolves each to a target and asks whether
 * the file's row allows it. checkMap tests the table's own names against its rows and the disk.
 * Faults are gathered as Breach entries, so one run can show many.
 */
#include "tests/structure/include_map.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace qav94::structure {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kQt = "Qt";
constexpr std::string_view kEveryFolder = "*";

// Strips backquotes as well as blanks, because the table writes its names as code; text of nothing
// else comes back empty.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t`");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t`");
  return std::string(text.substr(first, last - first + 1));
}

// Drops the leading bar and splits at the others. A row must start with a bar and end right at its
// closing one: then no empty cell follows, and back() is the last real column.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::stringstream in(row.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) out.push_back(cell);
  return out;
}

std::string firstSegment(std::string_view path) { return std::string(path.substr(0, path.find('/'))); }

// Compares the end of the whole name, as path::extension would give just .in for a .cpp.in file.
bool isSource(const fs::path& file) {
  static const std::vector<std::string> endings = {".cpp", ".hpp", ".h", ".cc", ".cpp.in", ".hpp.in"};
  const std::string name = file.filename().string();
  return std::any_of(endings.begin(), endings.end(), [&](const std::string& ending) {
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
  });
}

bool skipped(const fs::path& topLevel) {
  const std::string name = topLevel.filename().string();
  return name.starts_with(".") || name.starts_with("build");
}

bool holdsSources(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && isSource(entry.path())) return true;
  return false;
}

// The map's row for a file: the longest folder that contains it.
std::optional<std::string> rowOf(const LayerMap& map, const std::string& file) {
  std::optional<std::string> best;
  // The added slash keeps kit from claiming a file under kitchen/; for tests/desktop/a.cpp a row
  // tests/desktop beats a row tests.
  for (const auto& [folder, targets] : map)
    if (file.starts_with(folder + "/") && (!best || folder.size() > best->size())) best = folder;
  return best;
}

struct Include {
  int line;
  std::string name;
  bool angled;
};

// The name in `#include <name>` or `#include "name"`, spaces allowed around the '#'.
std::optional<Include> directiveOf(std::string_view line, int number) {
  // On a line of blanks the search gives npos; min turns that into the full length, as
  // remove_prefix must not go past the end.
  auto skipBlanks = [&line] { line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t"))); };
  skipBlanks();
  if (!line.starts_with("#")) return std::nullopt;
  line.remove_prefix(1);
  skipBlanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skipBlanks();
  if (line.empty() || (line.front() != '<' && line.front() != '"')) return std::nullopt;
  const bool angled = line.front() == '<';
  // Starts at 1 because a quoted name closes with the same character that opened it.
  const std::size_t close = line.find(angled ? '>' : '"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  return Include{number, std::string(line.substr(1, close - 1)), angled};
}

// Goes line by line without regard to comment blocks or #if branches, so a directive counts
// wherever it begins a line.
std::vector<Include> includesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Include> out;
  int number = 0;
  for (std::string line; std::getline(in, line);)
    if (const std::optional<Include> include = directiveOf(line, ++number)) out.push_back(*include);
  return out;
}

// What an include reaches: "Qt", a path from the root, or nothing for the standard library and
// other system headers. A quoted name that is not found is given back as it was written. The
// root is on the include path, so <kit/control.hpp> reaches the tree as the quoted name does.
// A name is judged by where it leads: "kit/../shell/program.hpp" is shell's header.
std::optional<std::string> targetOf(const Include& include, const fs::path& root, const fs::path& includer) {
  const std::string name = fs::path(include.name).lexically_normal().generic_string();
  if (include.angled) {
    if (include.name.starts_with("Q")) return std::string(kQt);
    // A slash is required, so vector is not looked up in the tree; sys/stat.h is looked up, not
    // found and passed over as a system header.
    if (name.find('/') != std::string::npos && fs::is_regular_file(root / name)) return name;
    return std::nullopt;
  }
  // The file itself need not exist here: checkFile reports a missing one by the name given back.
  if (name.find('/') != std::string::npos && fs::is_directory(root / firstSegment(name))) return name;
  const fs::path beside = includer.parent_path() / include.name;
  if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
  return include.name;
}

bool allowed(const std::vector<std::string>& mayInclude, const LayerMap& map, const std::string& includer,
             const std::string& target) {
  // Qt has to be named outright; the star covers just the folders of the map.
  if (target == kQt) return std::find(mayInclude.begin(), mayInclude.end(), kQt) != mayInclude.end();
  const std::string folder = firstSegment(target);
  // Compares top-level folders, so a file in tests/desktop may include from tests/support whatever
  // its row says.
  if (folder == firstSegment(includer)) return true;
  for (const std::string& name : mayInclude) {
    if (name == target || name == folder) return true;
    if (name == kEveryFolder && map.contains(folder)) return true;
  }
  return false;
}

void checkFile(const LayerMap& map, const fs::path& root, const std::string& file, std::vector<Breach>& breaches) {
  const std::optional<std::string> row = rowOf(map, file);
  // Relies on checkTree passing only files whose top-level folder has a row, so that rowOf finds
  // one.
  const std::vector<std::string>& mayInclude = map.at(*row);
  for (const Include& include : includesOf(root / file)) {
    const std::optional<std::string> target = targetOf(include, root, file);
    if (!target) continue;
    const std::string where = file + ":" + std::to_string(include.line);
    if (*target != kQt && !fs::exists(root / *target)) {
      breaches.push_back({where, "includes \"" + include.name + "\", which is not in the tree"});
    } else if (!allowed(mayInclude, map, file, *target)) {
      const std::string shown = include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
      breaches.push_back({where, "includes " + shown + ": " + *row + "/ -> " +
                                     (*target == kQt ? std::string(kQt) : firstSegment(*target)) +
                                     " is not in the layer map of ARCHITECTURE.md"});
    }
  }
}

}  // namespace

LayerMap parseLayerMap(std::string_view markdown) {
  std::istringstream in{std::string(markdown)};
  std::string line;
  while (std::getline(in, line) && line != "## Layers") {
  }
  // Goes on from the heading to the first table row, but not past the next heading, so that a
  // later section's table is not taken for the map.
  while (std::getline(in, line) && !line.starts_with("|")) {
    if (line.starts_with("## ")) break;
  }
  if (!line.starts_with("|")) throw std::runtime_error("no table under \"## Layers\" in ARCHITECTURE.md");

  LayerMap map;
  std::getline(in, line);  // the header's rule
  while (std::getline(in, line) && line.starts_with("|")) {
    const std::vector<std::string> row = cells(line);
    std::string folder = trimmed(row.front());
    if (folder.ends_with("/")) folder.pop_back();
    // Makes the entry even when the names are just a dash: the folder is then known and may
    // include nothing outside itself.
    std::vector<std::string>& mayInclude = map[folder];
    std::stringstream names(row.back());
    for (std::string name; std::getline(names, name, ',');) {
      name = trimmed(name);
      if (!name.empty() && name != "-") mayInclude.push_back(name);
    }
  }
  return map;
}

std::vector<Breach> checkMap(const LayerMap& map, const fs::path& root) {
  std::vector<Breach> breaches;
  for (const auto& [folder, mayInclude] : map) {
    if (!fs::is_directory(root / folder)) breaches.push_back({folder, "the map names a folder that does not exist"});
    for (const std::string& name : mayInclude) {
      const bool known = name == kQt || name == kEveryFolder || map.contains(name) ||
                         (name.find('/') != std::string::npos && fs::is_regular_file(root / name));
      if (!known)
        breaches.push_back({folder, "may include \"" + name + "\", which is no folder of the map nor a file"});
    }
  }
  return breaches;
}

std::vector<Breach> checkTree(const LayerMap& map, const fs::path& root) {
  std::vector<Breach> breaches;
  for (const auto& top : fs::directory_iterator(root)) {
    if (!top.is_directory() || skipped(top.path())) continue;
    const std::string folder = top.path().filename().string();
    // A folder without a row gives a single breach, and its files are not checked one by one;
    // without sources it gives none.
    if (!map.contains(folder)) {
      if (holdsSources(top.path()))
        breaches.push_back({folder, "holds sources but has no row in the layer map of ARCHITECTURE.md: add it there"});
      continue;
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(top.path()))
      if (entry.is_regular_file() && isSource(entry.path()))
        files.push_back(entry.path().lexically_relative(root).generic_string());
    // Directory iteration has no set order; sorting keeps the breaches within a folder in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) checkFile(map, root, file, breaches);
  }
  return breaches;
}

}  // namespace qav94::structure
