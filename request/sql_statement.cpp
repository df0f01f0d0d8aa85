#include "request/sql_statement.hpp"

#include <stdexcept>

#include "request/lines.hpp"
#include "text/encoding.hpp"

namespace qav94::request {
namespace {

// Name 0 opens the first line; names 1-40 follow it, 41-80, 81-120 and 121-160 fill the others,
// each after a comma. A longer list is the caller's to widen to SELECT *: it is refused here, not
// spilled past the four lines.
std::array<std::string, 4> distributeColumns(const std::vector<std::string>& names) {
  if (names.size() > kMaxListedColumns)
    throw std::invalid_argument(text::ansi("Colunas demais para a lista do SELECT: ") + std::to_string(names.size()) +
                                text::ansi(" (no máximo ") + std::to_string(kMaxListedColumns) + ")");
  std::array<std::string, 4> lines;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == 0) {
      lines[0] = names[0];
      continue;
    }
    lines[(i - 1) / 40] += "," + names[i];
  }
  return lines;
}

// The WHERE line of geographic item i; with criteria, `head` keeps the part before them.
std::string geographicLine(std::size_t i, std::size_t count, const std::string& condition, const std::string& criteria,
                           std::string& head) {
  if (!criteria.empty()) {
    head = i == 0 ? "( (" + condition + ") AND " : " OR (( " + condition + ") AND ";
    return head + "(" + criteria + "))";
  }
  const std::string notBlank = " AND UF <> \" \"";
  head = count == 1 ? "( " + condition + notBlank + ")" : (i == 0 ? "( " : " OR ( ") + condition + notBlank + ") ";
  return head;
}

// One direction was chosen for the whole ordering, so with several columns every column but the
// last carries "desc" in the list; the last one gets it from the closing "desc " line.
std::string orderByList(const std::vector<std::string>& orderingLines, bool descending) {
  std::string list;
  for (std::size_t i = 0; i < orderingLines.size(); ++i) {
    if (i > 0) list += descending ? " desc," : ",";
    list += orderByName(orderingLines[i]);
  }
  return list;
}

}  // namespace

SqlStatement buildSqlStatement(const SqlRequest& request) {
  SqlStatement statement;
  auto& lines = statement.lines;
  lines.push_back("SELECT ");
  statement.columnLines = request.selectAll ? std::array<std::string, 4>{"*"} : distributeColumns(request.columnNames);
  lines.push_back(statement.columnLines[0]);
  for (std::size_t k = 1; k < statement.columnLines.size(); ++k) {
    if (!statement.columnLines[k].empty()) lines.push_back(statement.columnLines[k]);
  }
  lines.push_back("FROM ");
  lines.push_back(request.municipal ? "\"QAV941.DBF\"" : "\"QAV942.DBF\"");
  lines.push_back("WHERE");

  std::string criteria;
  for (const std::string& fragment : request.criterionFragments) criteria += fragment;
  const auto& conditions = request.geographicConditions;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    lines.push_back(geographicLine(i, conditions.size(), conditions[i], criteria, statement.lastWhereLine));
  }

  if (!request.orderingLines.empty()) {
    statement.orderList = orderByList(request.orderingLines, request.descending);
    lines.push_back("order by ");
    lines.push_back(statement.orderList);
    if (request.descending) lines.push_back("desc ");
  }
  return statement;
}

}  // namespace qav94::request
