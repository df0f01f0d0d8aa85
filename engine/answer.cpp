#include "engine/answer.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/condition.hpp"
#include "engine/error.hpp"
#include "engine/row_order.hpp"
#include "engine/statement.hpp"
#include "engine/table_lookup.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

void addConditionFields(const Expression& expression, const DbfFile& table, std::vector<std::size_t>& fields) {
  switch (expression.kind()) {
    case ExpressionKind::Column:
      fields.push_back(resolveColumn(table, static_cast<const ColumnRef&>(expression).name));
      return;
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
    default:
      return;
  }
}

// Reads a statement's table: every column it names is resolved from the header, so a statement
// naming an unknown one fails before a record is read; only the fields it uses are held, and the
// WHERE is tested on each record as it is read, so only the answer's records take memory.
class StatementRead : public ReadRequest {
 public:
  explicit StatementRead(const SelectStatement& statement) : statement_(statement) {}

  std::vector<std::size_t> fields(const DbfFile& header) override {
    if (statement_.selectAll) {
      // Every field the engine can read. A user's table re-saved with an extra field of a type
      // without text (a picture, a varchar) must still answer the program's widened request,
      // which asks for "*" and shows the answer's fields in turn under the catalogue's columns:
      // skipped, such a field leaves the survey's fields in their places. Only a statement that
      // names it is refused.
      for (std::size_t j = 0; j < header.fields().size(); ++j)
        if (header.fields()[j].kind->readable) columns_.push_back(j);
      if (columns_.empty())
        throw EngineError(text::ansi("A tabela ") + header.displayName() +
                          text::ansi(" não tem campo que o programa leia: todos são de tipos sem texto"));
    } else {
      for (const std::string& column : statement_.columns) columns_.push_back(resolveColumn(header, column));
    }
    std::vector<std::size_t> used = columns_;
    if (statement_.where) addConditionFields(*statement_.where, header, used);
    // A column named again cannot change the order its first place gives: it is left out.
    for (const OrderTerm& term : statement_.orderBy) {
      const std::size_t field = resolveColumn(header, term.column);
      if (std::any_of(order_.begin(), order_.end(), [&](const SortColumn& c) { return c.field == field; })) continue;
      order_.push_back({field, term.descending});
      used.push_back(field);
    }
    return used;
  }

  void prepare(const DbfFile& table) override {
    if (statement_.where) condition_.emplace(*statement_.where, table);
  }

  bool mayDrop() const override { return statement_.where != nullptr; }

  bool keep(const DbfFile&, std::size_t record, std::string_view bytes) override {
    return condition_->matches(record, bytes);
  }

  std::vector<std::size_t> takeColumns() { return std::move(columns_); }
  const std::vector<SortColumn>& order() const { return order_; }

 private:
  const SelectStatement& statement_;
  std::vector<std::size_t> columns_;
  std::vector<SortColumn> order_;
  std::optional<Condition> condition_;
};

}  // namespace

Answer runStatement(std::string_view statementText, const std::filesystem::path& directory) {
  const SelectStatement statement = parseStatement(statementText);
  StatementRead read(statement);
  Answer answer{DbfFile::open(findTableFile(directory, statement.tableName), read), read.takeColumns(), {}};
  answer.rows.resize(answer.table.recordCount());
  std::iota(answer.rows.begin(), answer.rows.end(), 0u);
  sortRows(answer.table, read.order(), answer.rows);
  return answer;
}

}  // namespace qav94::engine
