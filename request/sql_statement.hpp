#pragma once
// The SELECT statement of a request, as the lines the query runs.

#include <array>
#include <string>
#include <vector>

namespace qav94::request {

// More result columns than this and the request is widened to every column (SELECT *).
constexpr std::size_t kMaxListedColumns = 160;

struct SqlRequest {
  std::vector<std::string> columnNames;  // the column name list; unused when selectAll
  bool selectAll = false;
  bool municipal = false;                         // QAV941.DBF, else QAV942.DBF
  std::vector<std::string> geographicConditions;  // one per geographic item, at least one
  std::vector<std::string> criterionFragments;    // joined without separator
  std::vector<std::string> orderingLines;         // whole lines; names from column 52
  bool descending = false;
};

struct SqlStatement {
  std::vector<std::string> lines;
  std::array<std::string, 4> columnLines;  // the SELECT list split over four lines
  std::string lastWhereLine;               // the last WHERE line, before its criteria
  std::string orderList;                   // the ORDER BY names joined with ","
};

// More than kMaxListedColumns names without selectAll is a std::invalid_argument.
SqlStatement buildSqlStatement(const SqlRequest& request);

}  // namespace qav94::request
