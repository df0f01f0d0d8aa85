#pragma once
// A local-SQL SELECT statement and its parser.
//
//   SELECT { * | column {, column} } FROM "file name"
//   [WHERE condition] [ORDER BY column [ASC|DESC] {, column [ASC|DESC]}] [;]
//
//   condition  := term {OR term}       term := factor {AND factor}
//   factor     := ( condition ) | operand op operand     op := = <> < > <= >=
//   operand    := column | number | -number | "text"
//
// Keywords are case-insensitive. A direction applies to the column it follows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/expression.hpp"

namespace qav94::engine {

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
