#include "engine/expression.hpp"

namespace qav94::engine {

std::string StringLiteral::toString() const {
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string_view operatorText(ComparisonOperator op) {
  switch (op) {
    case ComparisonOperator::Equal:
      return "=";
    case ComparisonOperator::NotEqual:
      return "<>";
    case ComparisonOperator::Less:
      return "<";
    case ComparisonOperator::Greater:
      return ">";
    case ComparisonOperator::LessEqual:
      return "<=";
    case ComparisonOperator::GreaterEqual:
      return ">=";
  }
  return "?";
}

std::string Comparison::toString() const {
  return left->toString() + " " + std::string(operatorText(op)) + " " + right->toString();
}

// Parentheses only where the tree needs them: AND binds tighter than OR, so an AND inside an OR
// goes bare; anything else nested keeps its own. A print is never more deeply nested than the
// text it was parsed from.
std::string Conjunction::toString() const {
  const std::string joint = kind() == ExpressionKind::And ? " AND " : " OR ";
  std::string out;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    if (i > 0) out += joint;
    const ExpressionKind inner = operands[i]->kind();
    const bool grouped = (inner == ExpressionKind::And || inner == ExpressionKind::Or) &&
                         !(inner == ExpressionKind::And && kind() == ExpressionKind::Or);
    if (grouped) out += '(';
    out += operands[i]->toString();
    if (grouped) out += ')';
  }
  return out;
}

}  // namespace qav94::engine
