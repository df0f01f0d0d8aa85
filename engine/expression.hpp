#pragma once
// The tree of a WHERE condition. Children are owned; every node prints itself so that printing a
// parsed condition and parsing the print gives the same tree.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qav94::engine {

enum class ExpressionKind { Column, Number, String, Comparison, And, Or };

class Expression {
 public:
  explicit Expression(ExpressionKind kind) : kind_(kind) {}
  virtual ~Expression() = default;
  ExpressionKind kind() const { return kind_; }
  virtual std::string toString() const = 0;

 private:
  ExpressionKind kind_;
};

using ExpressionPtr = std::unique_ptr<Expression>;

class ColumnRef : public Expression {
 public:
  explicit ColumnRef(std::string columnName) : Expression(ExpressionKind::Column), name(std::move(columnName)) {}
  std::string toString() const override { return name; }
  std::string name;
};

// A number as written ("1000", "-2.5"); read exactly when the statement is bound.
class NumberLiteral : public Expression {
 public:
  explicit NumberLiteral(std::string written) : Expression(ExpressionKind::Number), text(std::move(written)) {}
  std::string toString() const override { return text; }
  std::string text;
};

// A quoted text, stored without its quotes.
class StringLiteral : public Expression {
 public:
  explicit StringLiteral(std::string unquoted) : Expression(ExpressionKind::String), value(std::move(unquoted)) {}
  std::string toString() const override;
  std::string value;
};

enum class ComparisonOperator { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

std::string_view operatorText(ComparisonOperator op);

class Comparison : public Expression {
 public:
  Comparison(ComparisonOperator comparisonOperator, ExpressionPtr leftOperand, ExpressionPtr rightOperand)
      : Expression(ExpressionKind::Comparison),
        op(comparisonOperator),
        left(std::move(leftOperand)),
        right(std::move(rightOperand)) {}
  std::string toString() const override;
  ComparisonOperator op;
  ExpressionPtr left;
  ExpressionPtr right;
};

// A run of operands joined by the same AND or OR. Kept flat, so that a long chain is one node
// and never a deep tree.
class Conjunction : public Expression {
 public:
  Conjunction(ExpressionKind andOrOr, std::vector<ExpressionPtr> joined)
      : Expression(andOrOr), operands(std::move(joined)) {}
  std::string toString() const override;
  std::vector<ExpressionPtr> operands;
};

}  // namespace qav94::engine
