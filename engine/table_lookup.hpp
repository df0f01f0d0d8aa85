#pragma once
// Finds a table file by name inside the database directory, ignoring case: the program asks for
// "QAV941.DBF" and "qav941.dbf" alike. The name comes from a statement, so it may only name a
// file of that directory: a path separator or ".." is refused.

#include <filesystem>
#include <string_view>

namespace qav94::engine {

// fileName is program text (Windows-1252). An exact match wins over one that differs in case.
// EngineError naming the file and the directory when no file matches.
std::filesystem::path findTableFile(const std::filesystem::path& directory, std::string_view fileName);

}  // namespace qav94::engine
