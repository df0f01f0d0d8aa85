/*
 * Turns a result column's heading line and name into its width, heading and unit. The heading line
 * decides the kind of column; the name matters only for a quantity, whose unit depends on the
 * product code.
 */
#include "result/column_headings.hpp"

#include "request/lines.hpp"

namespace qav94::program {
namespace {

constexpr std::size_t kMeasureHeadingLength = 40;
constexpr int kMeasureColumnPixels = 130;

}  // namespace

std::string quantityUnit(std::string_view c) {
  // Codes compare as three-character text. 501 and 703 lie inside the bounds: cotton is weighed
  // in tonnes, melons are counted in thousands.
  if ((c > "300" && c < "317") || (c >= "501" && c < "627")) return "TONELADA";
  // 317 is shut out by the "<" above and 402 by the ">" below, so both are named here.
  if (c == "317" || c == "402") return "MIL CACHOS";
  if (c == "401" || (c > "402" && c < "501") || (c > "700" && c <= "703")) return "MIL FRUTOS";
  return "";
}

std::optional<ColumnHeading> columnHeading(std::string_view headingLine, std::string_view columnName) {
  if (headingLine == "UF") return ColumnHeading{20, "UF", " "};
  if (headingLine == "COD_ITEM") return ColumnHeading{50, "CODIGO ", ""};
  if (headingLine == "NOME_ITEM") return ColumnHeading{150, "NOME_ITEM", ""};
  const std::string_view tag = request::columns(headingLine, 1, 2);
  const std::string heading(request::columns(headingLine, 1, kMeasureHeadingLength));
  if (tag == "AP" || tag == "AC") return ColumnHeading{kMeasureColumnPixels, heading, "HECTARE "};
  if (tag == "PR") return ColumnHeading{kMeasureColumnPixels, heading, "MIL CRUZEIROS REAIS "};
  // The code stands right behind the tag in the column name: QT401 gives "401", and so MIL FRUTOS.
  if (tag == "QT")
    return ColumnHeading{kMeasureColumnPixels, heading, quantityUnit(request::columns(columnName, 3, 3))};
  return std::nullopt;
}

}  // namespace qav94::program
