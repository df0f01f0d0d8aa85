#pragma once
// Runs one statement: parse, find the table inside the directory, resolve every column it names
// from the table's header (so an unknown column fails before any record is read), read the
// records keeping only those columns, bind the condition and the order, then scan. The answer is
// the table and the indexes of its matching records, in answer order; field texts are decoded
// from the record bytes only when asked for.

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
