#pragma once
// A local-SQL SELECT statement and its parser.
//
//   SELECT { * | column {, column} } FROM "file name"
//   [WHERE condition] [ORDER BY column [ASC|DESC] {, column [ASC|DESC]}] [;]
//
//   condition  := term {OR term}       term := factor {AND factor}
//   factor     := ( condition ) | operand op operand     op := = <> < > <= >=
//   operand    := column | number | -number | +number | "text"
//
// Keywords and column names are case-insensitive; a column name may hold Windows-1252's accented
// letters. A direction applies to the column it follows. An ORDER BY names at most
// kMaxOrderTerms columns; a column named again is left out (its first place and direction hold).

#include <string>
#include <string_view>
#include <vector>

#include "engine/expression.hpp"

namespace qav94::engine {

// dBase and FoxPro tables hold at most 255 fields: no ORDER BY needs more distinct columns, and
// each one more costs every answer row a key.
inline constexpr std::size_t kMaxOrderTerms = 255;

struct OrderTerm {
  std::string column;
  bool descending = false;
};

struct SelectStatement {
  bool selectAll = false;            // SELECT *
  std::vector<std::string> columns;  // otherwise the listed columns, in order
  std::string tableName;             // the file name, without quotes
  ExpressionPtr where;               // null when there is no WHERE
  std::vector<OrderTerm> orderBy;

  std::string toString() const;
};

// The whole statement text (lines joined with "\n"). A syntax error is an EngineError giving the
// line and column where it was found and what was expected there.
SelectStatement parseStatement(std::string_view text);

}  // namespace qav94::engine
