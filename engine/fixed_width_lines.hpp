#pragma once
// Records of a table as the lines of a fixed-width text file, a whole block of rows in one call:
// each field's text (what DbfFile::appendFieldText gives) brought to its width, zeros on the left
// of a measure ("-5" reads zeros, "-", "5") or blanks on the right of any other text, a text of
// that width or more kept whole, then one blank; each line then its line end. The common stored
// forms (character text, numbers as right-aligned plain digits) are written straight into the
// buffer; every other value goes through its kind's decoder.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/dbf_file.hpp"

namespace qav94::engine {

enum class FieldFill { LeftZeros, RightBlanks };

struct FixedWidthField {
  std::size_t width;
  FieldFill fill;
};

// Records `records` of `table` (held record indexes), fields[j] the table field written in the
// layout layout[j] (the two of the same size), appended to out. An EngineError for a value its
// type cannot hold, with out as it was.
void appendFixedWidthLines(const DbfFile& table, std::span<const std::uint32_t> records,
                           std::span<const std::size_t> fields, std::span<const FixedWidthField> layout,
                           std::string_view lineEnd, std::string& out);

}  // namespace qav94::engine
