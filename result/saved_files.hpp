#pragma once
// The bytes of a saved result: the data file (TXT, one fixed-width field per column, each
// followed by one blank) and the layout file (LAY) that lists those fields and their widths.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fixed_width_lines.hpp"
#include "request/catalogue.hpp"

namespace qav94::program {

inline constexpr std::string_view kLineEnd = "\r\n";

// How a column's field is written in the data file, then its blank: an identification text
// filled with blanks on the right, a measure with zeros on the left ("-5" becomes zeros, "-",
// "5"); a text of width or more stays whole.
engine::FixedWidthField dataFileField(request::ColumnKind kind, std::size_t width);

struct LayoutField {
  std::string heading;  // the column's heading line
  int width;
};

// The whole layout file; the last line has no line end.
std::string layoutFileText(const std::vector<LayoutField>& fields);

}  // namespace qav94::program
