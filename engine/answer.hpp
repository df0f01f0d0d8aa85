#pragma once
// Runs one statement: parse, find the table inside the directory, resolve every column it names
// from the table's header (so an unknown column fails before any record is read), bind the
// condition, read the records keeping only those columns and only the records the condition
// matches (so memory follows the answer, not the table), then order them. The answer is the
// table of its records and their indexes in answer order; field texts are decoded from the
// record bytes only when asked for.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/dbf_file.hpp"

namespace qav94::engine {

struct Answer {
  DbfFile table;
  std::vector<std::size_t> columns;  // the table field of each answer column
  std::vector<std::uint32_t> rows;   // record indexes
};

Answer runStatement(std::string_view statementText, const std::filesystem::path& directory);

}  // namespace qav94::engine
