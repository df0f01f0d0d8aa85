/*
 * Writes a parsed statement out as nested parentheses and uses that form to test printing. dump
 * walks the expression tree by recursion, and dumpStatement puts the columns, table and ordering
 * around it. roundTripFault parses a text, prints it, parses the print and compares the two dumps.
 */
#include "tests/support/statement_dump.hpp"

#include "engine/error.hpp"

namespace qav94::testing {
namespace {

using engine::ExpressionKind;

// The length in front marks where a text ends: UF gives 2:UF, and a name holding blanks or
// parentheses cannot be read as structure.
std::string quoted(const std::string& text) { return std::to_string(text.size()) + ":" + text; }

// The casts rely on kind() naming the node's real class, as static_cast does not check it.
std::string dump(const engine::Expression& expression) {
  switch (expression.kind()) {
    case ExpressionKind::Column:
      return "(column " + quoted(static_cast<const engine::ColumnRef&>(expression).name) + ")";
    case ExpressionKind::Number:
      return "(number " + static_cast<const engine::NumberLiteral&>(expression).text + ")";
    case ExpressionKind::String:
      return "(string " + quoted(static_cast<const engine::StringLiteral&>(expression).value) + ")";
    case ExpressionKind::Comparison: {
      const auto& comparison = static_cast<const engine::Comparison&>(expression);
      return "(" + std::string(engine::operatorText(comparison.op)) + " " + dump(*comparison.left) + " " +
             dump(*comparison.right) + ")";
    }
    case ExpressionKind::And:
    case ExpressionKind::Or: {
      std::string out = expression.kind() == ExpressionKind::And ? "(and" : "(or";
      for (const engine::ExpressionPtr& operand : static_cast<const engine::Conjunction&>(expression).operands)
        out += " " + dump(*operand);
      return out + ")";
    }
  }
  return "(?)";
}

}  // namespace

std::string dumpStatement(const engine::SelectStatement& statement) {
  std::string out = "(select";
  if (statement.selectAll) out += " *";
  for (const std::string& column : statement.columns) out += " " + quoted(column);
  out += ") (from " + quoted(statement.tableName) + ")";
  if (statement.where) out += " (where " + dump(*statement.where) + ")";
  for (const engine::OrderTerm& term : statement.orderBy)
    out += " (order " + quoted(term.column) + (term.descending ? " desc)" : " asc)");
  return out;
}

std::string roundTripFault(std::string_view statementText) {
  // Stands outside the try: a text that does not parse in the first place throws to the caller,
  // and only a print that fails to parse comes back as a fault.
  const engine::SelectStatement parsed = engine::parseStatement(statementText);
  const std::string printed = parsed.toString();
  try {
    const engine::SelectStatement reparsed = engine::parseStatement(printed);
    if (dumpStatement(reparsed) != dumpStatement(parsed))
      return "the print parses to another tree\n print: " + printed + "\n tree:    " + dumpStatement(parsed) +
             "\n reparse: " + dumpStatement(reparsed);
  } catch (const engine::EngineError& error) {
    return "the print does not parse: " + std::string(error.what()) + "\n print: " + printed;
  }
  return {};
}

}  // namespace qav94::testing
