#pragma once
// Records of a table as delimited lines (comma-separated values), a whole block of rows in one
// call: each field's text as DbfFile::appendFieldText gives it, quoted only where it holds the
// separator, a quote or a line end (its quotes doubled), the fields parted by the separator, each
// line then its line end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/dbf_file.hpp"

namespace qav94::engine {

// A field's text appended as a delimited field, quoted when it must be.
void appendDelimitedField(std::string_view text, char separator, std::string& out);

// Records `records` of `table` (held record indexes), the table fields `fields` in that order,
// appended to out. An EngineError for a value its type cannot hold, with out as it was.
void appendDelimitedLines(const DbfFile& table, std::span<const std::uint32_t> records,
                          std::span<const std::size_t> fields, char separator, std::string_view lineEnd,
                          std::string& out);

}  // namespace qav94::engine
