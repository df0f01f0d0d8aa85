#include "engine/answer.hpp"

#include <numeric>
#include <optional>

#include "engine/condition.hpp"
#include "engine/row_order.hpp"
#include "engine/statement.hpp"
#include "engine/table_lookup.hpp"

namespace qav94::engine {
namespace {

void addConditionFields(const Expression& expression, const DbfFile& table, std::vector<std::size_t>& fields) {
  switch (expression.kind()) {
    case ExpressionKind::Column: fields.push_back(resolveColumn(table, static_cast<const ColumnRef&>(expression).name)); return;
    case ExpressionKind::Comparison: {
      const auto& comparison = static_cast<const Comparison&>(expression);
      addConditionFields(*comparison.left, table, fields);
      addConditionFields(*comparison.right, table, fields);
      return;
    }
    case ExpressionKind::And:
    case ExpressionKind::Or:
      for (const ExpressionPtr& operand : static_cast<const Conjunction&>(expression).operands)
        addConditionFields(*operand, table, fields);
      return;
    default: return;
  }
}

}  // namespace

Answer runStatement(std::string_view statementText, const std::filesystem::path& directory) {
  const SelectStatement statement = parseStatement(statementText);
  std::vector<std::size_t> columns;
  std::vector<SortColumn> order;
  // Every column is resolved from the header, so a statement naming an unknown one fails before
  // a record is read; only the fields the statement uses are kept.
  const auto usedFields = [&](const DbfFile& header) {
    if (statement.selectAll) {
      columns.resize(header.fields().size());
      std::iota(columns.begin(), columns.end(), std::size_t{0});
    } else {
      for (const std::string& column : statement.columns) columns.push_back(resolveColumn(header, column));
    }
    std::vector<std::size_t> used = columns;
    if (statement.where) addConditionFields(*statement.where, header, used);
    for (const OrderTerm& term : statement.orderBy) {
      order.push_back({resolveColumn(header, term.column), term.descending});
      used.push_back(order.back().field);
    }
    return used;
  };
  Answer answer{DbfFile::open(findTableFile(directory, statement.tableName), usedFields), std::move(columns), {}};
  const DbfFile& table = answer.table;

  std::optional<Condition> condition;
  if (statement.where) condition.emplace(*statement.where, table);
  for (std::size_t r = 0; r < table.recordCount(); ++r)
    if (!condition || condition->matches(r, table.record(r))) answer.rows.push_back(static_cast<std::uint32_t>(r));
  sortRows(table, order, answer.rows);
  return answer;
}

}  // namespace qav94::engine
