#include "engine/answer.hpp"

#include <numeric>

#include "engine/condition.hpp"
#include "engine/row_order.hpp"
#include "engine/statement.hpp"
#include "engine/table_lookup.hpp"

namespace qav94::engine {

Answer runStatement(std::string_view statementText, const std::filesystem::path& directory) {
  const SelectStatement statement = parseStatement(statementText);
  Answer answer{DbfFile::open(findTableFile(directory, statement.tableName)), {}, {}};
  const DbfFile& table = answer.table;

  if (statement.selectAll) {
    answer.columns.resize(table.fields().size());
    std::iota(answer.columns.begin(), answer.columns.end(), std::size_t{0});
  } else {
    for (const std::string& column : statement.columns) answer.columns.push_back(resolveColumn(table, column));
  }
  const std::unique_ptr<Condition> condition = statement.where ? bindCondition(*statement.where, table) : nullptr;
  std::vector<SortColumn> order;
  for (const OrderTerm& term : statement.orderBy) order.push_back({resolveColumn(table, term.column), term.descending});

  for (std::size_t r = 0; r < table.recordCount(); ++r)
    if (!condition || condition->matches(r, table.record(r))) answer.rows.push_back(static_cast<std::uint32_t>(r));
  sortRows(table, order, answer.rows);
  return answer;
}

}  // namespace qav94::engine
