#pragma once
// The two heading rows of the result grid and the width of each column, told by the column's
// heading line (FROTEIRO.ListBox7) and its name (ListBox6).

#include <optional>
#include <string>
#include <string_view>

namespace qav94::program {

struct ColumnHeading {
  int width;
  std::string heading;  // row 0
  std::string unit;     // row 1
};

// The identification columns by their whole heading line, a measure column by its first two
// characters; any other line has no heading (the column keeps its default width).
std::optional<ColumnHeading> columnHeading(std::string_view headingLine, std::string_view columnName);

// The unit of a quantity column by the product code: "TONELADA", "MIL CACHOS" or "MIL FRUTOS".
std::string quantityUnit(std::string_view productCode);

}  // namespace qav94::program
