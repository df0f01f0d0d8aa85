#include "engine/condition.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/decimal_number.hpp"
#include "engine/error.hpp"
#include "engine/field_text.hpp"
#include "engine/text_order.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

bool holds(ComparisonOperator op, int order) {
  switch (op) {
    case ComparisonOperator::Equal: return order == 0;
    case ComparisonOperator::NotEqual: return order != 0;
    case ComparisonOperator::Less: return order < 0;
    case ComparisonOperator::Greater: return order > 0;
    case ComparisonOperator::LessEqual: return order <= 0;
    case ComparisonOperator::GreaterEqual: return order >= 0;
  }
  return false;
}

const ByteMap& ansiMap() { return toAnsiMap(CodePage::WindowsAnsi); }

// One side of a comparison: a field of the record or a constant.
struct Operand {
  std::optional<std::size_t> field;
  std::size_t offset = 0;
  std::size_t length = 0;
  std::string constant;  // text, or the number as written
  DecimalNumber number;  // of a numeric constant; views into `constant`
};

// Operands live on the heap so that a constant's number keeps pointing at its text.
using OperandPtr = std::unique_ptr<Operand>;

class TextComparison : public Condition {
 public:
  TextComparison(ComparisonOperator op, OperandPtr left, OperandPtr right, const ByteMap& fieldMap)
      : op_(op), left_(std::move(left)), right_(std::move(right)), fieldMap_(fieldMap) {}

  bool matches(std::size_t, std::string_view bytes) const override {
    return holds(op_, compareText(valueOf(*left_, bytes), map(*left_), valueOf(*right_, bytes), map(*right_)));
  }

 private:
  static std::string_view valueOf(const Operand& o, std::string_view bytes) {
    return o.field ? bytes.substr(o.offset, o.length) : std::string_view(o.constant);
  }
  const ByteMap& map(const Operand& o) const { return o.field ? fieldMap_ : ansiMap(); }

  ComparisonOperator op_;
  OperandPtr left_;
  OperandPtr right_;
  const ByteMap& fieldMap_;
};

class NumberComparison : public Condition {
 public:
  NumberComparison(ComparisonOperator op, OperandPtr left, OperandPtr right, const DbfFile& table)
      : op_(op), left_(std::move(left)), right_(std::move(right)), table_(table) {}

  bool matches(std::size_t record, std::string_view bytes) const override {
    DecimalNumber a;
    DecimalNumber b;
    if (!read(*left_, record, bytes, a) || !read(*right_, record, bytes, b)) return false;
    return holds(op_, compareDecimal(a, b));
  }

 private:
  // False for an empty value.
  bool read(const Operand& o, std::size_t record, std::string_view bytes, DecimalNumber& out) const {
    if (!o.field) {
      out = o.number;
      return true;
    }
    const std::string_view value = bytes.substr(o.offset, o.length);
    switch (parseDecimal(value, out)) {
      case DecimalParse::Number: return true;
      case DecimalParse::Blank: return false;
      case DecimalParse::Invalid: break;
    }
    if (isBlankNumber(value)) return false;
    table_.throwInvalidValue(record, *o.field);
  }

  ComparisonOperator op_;
  OperandPtr left_;
  OperandPtr right_;
  const DbfFile& table_;
};

class ConstantCondition : public Condition {
 public:
  explicit ConstantCondition(bool value) : value_(value) {}
  bool matches(std::size_t, std::string_view) const override { return value_; }

 private:
  bool value_;
};

class Junction : public Condition {
 public:
  Junction(bool all, std::vector<std::unique_ptr<Condition>> parts) : all_(all), parts_(std::move(parts)) {}
  bool matches(std::size_t record, std::string_view bytes) const override {
    for (const auto& part : parts_)
      if (part->matches(record, bytes) != all_) return !all_;
    return all_;
  }

 private:
  bool all_;  // AND when true, OR when false
  std::vector<std::unique_ptr<Condition>> parts_;
};

struct TypedOperand {
  OperandPtr operand;
  bool numeric;
  std::string description;  // for messages
};

TypedOperand bindOperand(const Expression& e, const DbfFile& table) {
  auto operand = std::make_unique<Operand>();
  switch (e.kind()) {
    case ExpressionKind::Column: {
      const auto& column = static_cast<const ColumnRef&>(e);
      const std::size_t field = resolveColumn(table, column.name);
      const Field& f = table.fields()[field];
      operand->field = field;
      operand->offset = f.offset;
      operand->length = f.length;
      const bool numeric = isNumeric(f.type);
      return {std::move(operand), numeric, text::ansi("a coluna ") + column.name + (numeric ? text::ansi(" (numérica)") : " (texto)")};
    }
    case ExpressionKind::Number: {
      operand->constant = static_cast<const NumberLiteral&>(e).text;
      if (parseDecimal(operand->constant, operand->number) != DecimalParse::Number)
        throw EngineError(text::ansi("Número inválido: ") + operand->constant);
      const std::string description = text::ansi("o número ") + operand->constant;
      return {std::move(operand), true, description};
    }
    case ExpressionKind::String: {
      operand->constant = static_cast<const StringLiteral&>(e).value;
      const std::string description = "o texto " + e.toString();
      return {std::move(operand), false, description};
    }
    default: break;
  }
  throw EngineError(text::ansi("Expressão inválida como operando: ") + e.toString());
}

std::unique_ptr<Condition> bindComparison(const Comparison& comparison, const DbfFile& table) {
  TypedOperand left = bindOperand(*comparison.left, table);
  TypedOperand right = bindOperand(*comparison.right, table);
  if (left.numeric != right.numeric)
    throw EngineError(text::ansi("Comparação entre tipos diferentes em ") + comparison.toString() + ": " + left.description +
                      " e " + right.description);
  const bool constant = !left.operand->field && !right.operand->field;
  if (left.numeric) {
    auto bound = std::make_unique<NumberComparison>(comparison.op, std::move(left.operand), std::move(right.operand), table);
    if (constant) return std::make_unique<ConstantCondition>(bound->matches(0, {}));
    return bound;
  }
  auto bound = std::make_unique<TextComparison>(comparison.op, std::move(left.operand), std::move(right.operand), table.toAnsi());
  if (constant) return std::make_unique<ConstantCondition>(bound->matches(0, {}));
  return bound;
}

}  // namespace

std::size_t resolveColumn(const DbfFile& table, std::string_view column) {
  const std::optional<std::size_t> field = table.findField(column);
  if (!field) throw EngineError(text::ansi("Coluna desconhecida ") + std::string(column) + text::ansi(" na tabela ") + table.displayName());
  return *field;
}

std::unique_ptr<Condition> bindCondition(const Expression& expression, const DbfFile& table) {
  switch (expression.kind()) {
    case ExpressionKind::Comparison: return bindComparison(static_cast<const Comparison&>(expression), table);
    case ExpressionKind::And:
    case ExpressionKind::Or: {
      std::vector<std::unique_ptr<Condition>> parts;
      for (const ExpressionPtr& operand : static_cast<const Conjunction&>(expression).operands)
        parts.push_back(bindCondition(*operand, table));
      return std::make_unique<Junction>(expression.kind() == ExpressionKind::And, std::move(parts));
    }
    default: break;
  }
  throw EngineError(text::ansi("Condição inválida: ") + expression.toString());
}

}  // namespace qav94::engine
