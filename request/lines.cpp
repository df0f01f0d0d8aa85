/*
 * Cuts fixed columns out of request lines and joins them into new ones. The name and code readers
 * all cut through columns, and productVariableLine lays its parts out so that columnName and
 * orderingLineProductCode can read them back. buildColumnLists puts the pieces together as two
 * parallel lists.
 */
#include "request/lines.hpp"

#include <algorithm>

namespace qav94::request {

std::string limitLine(std::string line) {
  if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
  return line;
}

std::string_view columns(std::string_view line, std::size_t first, std::size_t count) {
  // A column of 0 or past the end gives an empty view; without this test first - 1 could wrap
  // round and substr could throw.
  if (first == 0 || first > line.size()) return {};
  return line.substr(first - 1, count);
}

std::string columnName(std::string_view line) { return std::string(columns(line, 52, 10)); }

std::string orderByName(std::string_view orderingLine) { return columnName(orderingLine); }

bool isMeasureVariable(std::string_view variableLine) {
  const std::string_view head = variableLine.substr(0, std::min<std::size_t>(2, variableLine.size()));
  return head == "AR" || head == "QU" || head == "PR";
}

std::string productCode(std::string_view productLine) { return std::string(columns(productLine, 55, 3)); }

std::string productVariableLine(std::string_view measureLine, std::string_view productLine) {
  const std::string_view tag = columns(measureLine, 52, 2);
  std::string line;
  line.reserve(56);
  line += tag;
  line += '-';
  // 2 + 1 + 48 + 2 + 3 characters make 56, so the second tag falls on columns 52-53 and the code
  // on 54-56; columnName then reads AP401 for tag AP and product 401.
  line += columns(productLine, 1, 48);
  line += tag;
  line += productCode(productLine);
  return limitLine(std::move(line));
}

std::string orderingLineProductCode(std::string_view orderingLine) { return std::string(columns(orderingLine, 54, 3)); }

std::vector<std::string> productVariableLines(const std::vector<std::string>& variables,
                                              const std::vector<std::string>& products) {
  std::vector<std::string> lines;
  for (const std::string& product : products) {
    for (const std::string& variable : variables) {
      if (isMeasureVariable(variable)) lines.push_back(productVariableLine(variable, product));
    }
  }
  return lines;
}

const std::vector<std::string>& variablesInEffect(const std::vector<std::string>& chosen,
                                                  const std::vector<std::string>& available) {
  // The reference is to one of the arguments, so neither may be a temporary if the result is kept.
  return chosen.empty() ? available : chosen;
}

ColumnLists buildColumnLists(const std::vector<std::string>& variables, const std::vector<std::string>& products) {
  ColumnLists lists;
  for (const std::string& variable : variables) {
    if (isMeasureVariable(variable)) continue;
    lists.names.push_back(columnName(variable));
    lists.headings.push_back(columnName(variable));
  }
  // A measure column's heading names it from column 52 (tag and code).
  for (std::string& heading : productVariableLines(variables, products)) {
    // The name is read first, because the heading's text can't be relied on after the move below.
    lists.names.push_back(columnName(heading));
    lists.headings.push_back(std::move(heading));
  }
  return lists;
}

}  // namespace qav94::request
