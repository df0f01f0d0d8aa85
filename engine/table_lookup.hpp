#pragma once
// Finds a table file by name inside the database directory, ignoring case: the program asks for
// "QAV941.DBF" and "qav941.dbf" alike. The name comes from a statement, so it may only name a
// file of that directory: a path separator or ".." is refused.

#include <filesystem>
#include <optional>
#include <string_view>

namespace qav94::engine {

// fileName is program text (Windows-1252). EngineError naming the file and the directory when no
// file matches, when what matches is not a file (a folder, a FIFO, a device), and when two names
// match that differ only in case: which one the user meant cannot be told.
std::filesystem::path findTableFile(const std::filesystem::path& directory, std::string_view fileName);

// The file beside `file` with its name and another extension (".cpg"), found the same way;
// nothing when there is none.
std::optional<std::filesystem::path> findSiblingFile(const std::filesystem::path& file, std::string_view extension);

}  // namespace qav94::engine
