#pragma once
// A WHERE condition bound to one table: column names resolved to field offsets and kinds,
// literals read once, so that testing a record reads its raw bytes, decodes each numeric field
// it needs at most once and allocates nothing.
//
// Comparison rules: a character, date, logical or memo column compares with a quoted text or
// another such column, ignoring trailing blanks; a numeric column compares with a number or
// another numeric column, exactly in decimal. An empty numeric value matches no comparison.
// Comparing text with a number is an error, found when the statement is bound.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/dbf_file.hpp"
#include "engine/expression.hpp"
#include "engine/record_numbers.hpp"

namespace qav94::engine {

class ConditionNode;

class Condition {
 public:
  // EngineError for an unknown column or operands of different kinds.
  Condition(const Expression& where, const DbfFile& table);
  ~Condition();
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;

  // record is the table's record index, bytes its raw bytes. Not const: the numbers of the
  // record under test are kept while its comparisons run. EngineError for a compared value that
  // its field's type cannot hold.
  bool matches(std::size_t record, std::string_view bytes);

 private:
  RecordNumbers numbers_;
  std::unique_ptr<const ConditionNode> root_;
};

// The field of a column name, or an EngineError naming the column and the table.
std::size_t resolveColumn(const DbfFile& table, std::string_view column);

}  // namespace qav94::engine
