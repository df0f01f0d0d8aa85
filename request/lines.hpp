#pragma once
// The positional request lines: every reader and writer of a column, a code or a tag goes
// through here, so the column rules live in one place.

#include <string>
#include <string_view>
#include <vector>

namespace qav94::request {

// A line never grows past 255 characters; longer results keep their first 255.
constexpr std::size_t kMaxLineLength = 255;
std::string limitLine(std::string line);

// Characters from 1-based column `first`, at most `count` of them (fewer on a short line).
std::string_view columns(std::string_view line, std::size_t first, std::size_t count);

// The SQL name of the result column a line names: columns 52 onward, at most 10 characters.
std::string columnName(std::string_view line);
// The columns before it hold the line's label, what a list shows the user.
constexpr int kLabelColumns = 51;

// A variable line is a measure when it begins with "AR", "QU" or "PR"; any other line is one of
// the identification lines.
bool isMeasureVariable(std::string_view variableLine);

// The ORDER BY name of an ordering line: its column name (UF, COD_ITEM, NOME_ITEM or a measure).
std::string orderByName(std::string_view orderingLine);

// The three-digit code of a product line (columns 55-57).
std::string productCode(std::string_view productLine);

// Tag, "-", columns 1-48 of the product line, tag again, code: the heading of a measure column
// whose name stands from column 52.
std::string productVariableLine(std::string_view measureLine, std::string_view productLine);

// The product code of an ordering line (columns 54-56): a product-variable line's code; an
// identification line's letters there are never digits.
std::string orderingLineProductCode(std::string_view orderingLine);

// One product-variable line for each product (outer order) and each measure among the variables
// (inner order): the measure candidates of the criteria and ordering dialogs.
std::vector<std::string> productVariableLines(const std::vector<std::string>& variables,
                                              const std::vector<std::string>& products);

// The variables a request uses: the confirmed choice, or all of the available lines.
const std::vector<std::string>& variablesInEffect(const std::vector<std::string>& chosen,
                                                  const std::vector<std::string>& available);

// The column name list and the column heading list: identification columns first, then each
// product's measures in the order of the variables.
struct ColumnLists {
  std::vector<std::string> names;
  std::vector<std::string> headings;
};
ColumnLists buildColumnLists(const std::vector<std::string>& variables, const std::vector<std::string>& products);

}  // namespace qav94::request
