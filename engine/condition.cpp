/*
 * Turns a WHERE expression into a tree of test nodes once, then runs that tree on each record.
 * Binder resolves the columns, refuses comparisons of text with numbers and picks a node for each
 * test, joining neighbouring tests of one number field where it can. The nodes read the record
 * through the Condition's single RecordNumbers, which must be moved to the record before the root
 * is asked. Text nodes keep a reference to the table, so the table must outlive the Condition.
 */
#include "engine/condition.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/condition_node.hpp"
#include "engine/decimal_number.hpp"
#include "engine/error.hpp"
#include "engine/number_tests.hpp"
#include "engine/text_order.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// The operator that holds with its operands swapped: 5 < V is V > 5.
ComparisonOperator mirrored(ComparisonOperator op) {
  switch (op) {
    case ComparisonOperator::Less:
      return ComparisonOperator::Greater;
    case ComparisonOperator::Greater:
      return ComparisonOperator::Less;
    case ComparisonOperator::LessEqual:
      return ComparisonOperator::GreaterEqual;
    case ComparisonOperator::GreaterEqual:
      return ComparisonOperator::LessEqual;
    // A symmetric test such as equality reads the same both ways.
    default:
      return op;
  }
}

const ByteMap& ansiMap() { return toAnsiMap(CodePage::WindowsAnsi); }

// One side of a comparison as bound: a field of the record or a constant.
struct Operand {
  const Expression* expression = nullptr;
  // Empty for a constant; this is how the binder tells the two apart.
  std::optional<std::size_t> field;
  const Field* stored = nullptr;           // the field's descriptor
  std::string text;                        // a text constant
  std::unique_ptr<NumberConstant> number;  // a number constant
  // Decides which kind of comparison is bound; both sides must agree on it.
  bool numeric = false;
};

// For messages.
std::string describe(const Operand& o) {
  if (o.field)
    return text::ansi("a coluna ") + o.expression->toString() + (o.numeric ? text::ansi(" (numérica)") : " (texto)");
  return (o.numeric ? text::ansi("o número ") : "o texto ") + o.expression->toString();
}

// A field's value as the answer shows it: the stored bytes through the table's code page where
// they are the text shown, else the decoded text (a logical's "T" for a stored "Y", a memo's
// empty text); empty for null.
class ShownText {
 public:
  ShownText(const Operand& operand, const DbfFile& table) : operand_(operand), table_(table) {}

  // The text and the map that reads it as Windows-1252.
  std::pair<std::string_view, const ByteMap*> of(const RecordNumbers& record) const {
    // A constant never touches the record, which lets a comparison of two constants be evaluated
    // before any record is loaded.
    if (!operand_.field) return {operand_.text, &ansiMap()};
    const Field& field = *operand_.stored;
    const std::string_view bytes = record.bytes().substr(field.offset, field.length);
    // A null field gives empty text, so it compares equal to an empty string constant instead of
    // failing the test as a null number does.
    if (table_.isNull(record.bytes(), field)) return {std::string_view(), &ansiMap()};
    if (field.kind->showsStoredBytes) return {bytes, &table_.toAnsi()};
    // The buffer is reused from record to record, so a view returned from it holds only until the
    // next call on this object.
    decoded_.clear();
    if (!field.kind->appendText(bytes, table_.toAnsi(), decoded_))
      table_.throwInvalidValue(record.record(), *operand_.field);
    return {decoded_, &ansiMap()};
  }

 private:
  const Operand& operand_;
  const DbfFile& table_;
  mutable std::string decoded_;  // the record under test's text, for a field decoded
};

class TextComparison : public ConditionNode {
 public:
  // leftText_ and rightText_ refer to the members left_ and right_, not to the parameters, so the
  // operands must stay declared before them and the node must not be copied or moved.
  TextComparison(ComparisonOperator op, Operand left, Operand right, const DbfFile& table)
      : op_(op), left_(std::move(left)), right_(std::move(right)), leftText_(left_, table), rightText_(right_, table) {}

  bool matches(RecordNumbers& record) const override {
    // Each side has its own ShownText and so its own buffer: decoding the right text cannot
    // overwrite the left one.
    const auto [a, mapA] = leftText_.of(record);
    const auto [b, mapB] = rightText_.of(record);
    return holds(op_, compareText(a, *mapA, b, *mapB));
  }

 private:
  ComparisonOperator op_;
  Operand left_;
  Operand right_;
  ShownText leftText_;
  ShownText rightText_;
};

class FieldToField : public ConditionNode {
 public:
  FieldToField(ComparisonOperator op, std::size_t left, std::size_t right, bool sameScale)
      : op_(op), left_(left), right_(right), sameScale_(sameScale) {}

  bool matches(RecordNumbers& record) const override {
    const FieldNumber* a = record.number(left_);
    // A side without a number fails the test whatever the operator, inequality included.
    if (!a) return false;
    const FieldNumber* b = record.number(right_);
    if (!b) return false;
    // Scaled integers can be compared directly only when both fields have the same scale: with two
    // decimals each, 12.50 against 12.05 is 1250 against 1205. With different scales, or a value
    // that does not fit, the exact decimals are compared.
    if (sameScale_ && a->fits && b->fits)
      return holds(op_, a->scaled < b->scaled ? -1 : (a->scaled > b->scaled ? 1 : 0));
    return holds(op_, compareDecimal(a->exact, b->exact));
  }

 private:
  ComparisonOperator op_;
  std::size_t left_;
  std::size_t right_;
  bool sameScale_;
};

class ConstantCondition : public ConditionNode {
 public:
  explicit ConstantCondition(bool value) : value_(value) {}
  bool matches(RecordNumbers&) const override { return value_; }

 private:
  bool value_;
};

class Junction : public ConditionNode {
 public:
  Junction(bool all, std::vector<NodePtr> parts) : all_(all), parts_(std::move(parts)) {}
  bool matches(RecordNumbers& record) const override {
    // Stops at the first part that settles the result: a false one under AND gives false, a true
    // one under OR gives true. Later parts are then not evaluated. With no parts, AND gives true
    // and OR false.
    for (const NodePtr& part : parts_)
      if (part->matches(record) != all_) return !all_;
    return all_;
  }

 private:
  bool all_;  // AND when true, OR when false
  std::vector<NodePtr> parts_;
};

// A node while the condition is being bound, when tests of one field may still be joined.
using Built = std::unique_ptr<ConditionNode>;

Built allOf(std::vector<Built> parts) {
  // A lone part needs no Junction around it: V >= 10 AND V <= 20 has already become one FieldTests
  // node by the time it gets here.
  if (parts.size() == 1) return std::move(parts.front());
  return std::make_unique<Junction>(true, std::vector<NodePtr>(std::make_move_iterator(parts.begin()),
                                                               std::make_move_iterator(parts.end())));
}

// Null when the node is of another type; the caller's pointer keeps ownership.
FieldTests* asFieldTests(const Built& node) { return dynamic_cast<FieldTests*>(node.get()); }

// Builds nodes from expressions. It is needed only while binding: number nodes keep slots of
// numbers_, not references to the binder.
class Binder {
 public:
  Binder(const DbfFile& table, RecordNumbers& numbers) : table_(table), numbers_(numbers) {}

  Built bind(const Expression& expression) {
    switch (expression.kind()) {
      case ExpressionKind::Comparison:
        return bindComparison(static_cast<const Comparison&>(expression));
      case ExpressionKind::And:
        return allOf(bindAllParts(expression));
      case ExpressionKind::Or:
        return bindAnyOf(expression);
      default:
        // A bare column or constant is not a condition and falls through to the error.
        break;
    }
    throw EngineError(text::ansi("Condição inválida: ") + expression.toString());
  }

 private:
  // The parts of an AND, nested ANDs taken in ((A AND B) AND C is A AND B AND C), and tests of
  // one field that follow each other joined into one part.
  std::vector<Built> bindAllParts(const Expression& expression) {
    std::vector<Built> parts;
    for (const Expression* operand : flattened(expression)) {
      Built part = bind(*operand);
      FieldTests* tests = asFieldTests(part);
      FieldTests* previous = parts.empty() ? nullptr : asFieldTests(parts.back());
      // Only the part just before is considered, so the order of the tests is kept. V >= 10 AND V
      // <= 20 AND W = 3 AND V = 15 gives three parts: the first two tests joined, then W, then the
      // last V test alone.
      if (tests && previous && previous->slot() == tests->slot())
        previous->append(*tests);
      else
        parts.push_back(std::move(part));
    }
    return parts;
  }

  Built bindAnyOf(const Expression& expression) {
    // Each alternative stays a list of parts for now, because rangeChoice has to look at its first
    // part separately. (V = 1 AND W = 2) OR V = 3 gives one list of two parts and one of a single
    // part.
    std::vector<std::vector<Built>> alternatives;
    for (const Expression* operand : flattened(expression)) {
      if (operand->kind() == ExpressionKind::And) {
        alternatives.push_back(bindAllParts(*operand));
      } else {
        alternatives.emplace_back();
        alternatives.back().push_back(bind(*operand));
      }
    }
    // Must come before the loop below, which empties the lists. When it returns null it has moved
    // nothing, so the plain OR can still be built from them.
    if (Built choice = rangeChoice(alternatives)) return choice;
    std::vector<NodePtr> parts;
    for (std::vector<Built>& alternative : alternatives) parts.push_back(allOf(std::move(alternative)));
    return std::make_unique<Junction>(false, std::move(parts));
  }

  // The alternatives as a RangeChoice, when each starts with tests of one same field.
  static Built rangeChoice(std::vector<std::vector<Built>>& alternatives) {
    std::vector<const FieldTests*> leads;
    for (const std::vector<Built>& alternative : alternatives) {
      // Every list holds at least one part here, as bindAnyOf fills it before calling.
      const FieldTests* lead = asFieldTests(alternative.front());
      if (!lead) return nullptr;
      leads.push_back(lead);
    }
    if (!RangeChoice::canChoose(leads)) return nullptr;
    std::vector<RangeChoice::Alternative> led;
    for (std::vector<Built>& alternative : alternatives) {
      // Ownership passes to lead; the cast holds because the first loop found each front part to
      // be a FieldTests. The front entry is null from here on, so the rest is taken from the
      // second part.
      std::unique_ptr<FieldTests> lead(static_cast<FieldTests*>(alternative.front().release()));
      std::vector<Built> rest(std::make_move_iterator(alternative.begin() + 1),
                              std::make_move_iterator(alternative.end()));
      // A null rest marks an alternative with no tests beyond its lead.
      led.push_back({std::move(lead), rest.empty() ? nullptr : allOf(std::move(rest))});
    }
    return std::make_unique<RangeChoice>(std::move(led));
  }

  // The operands of a junction with nested junctions of the same kind taken in.
  static std::vector<const Expression*> flattened(const Expression& junction) {
    std::vector<const Expression*> operands;
    for (const ExpressionPtr& operand : static_cast<const Conjunction&>(junction).operands) {
      if (operand->kind() == junction.kind()) {
        const std::vector<const Expression*> inner = flattened(*operand);
        operands.insert(operands.end(), inner.begin(), inner.end());
      } else {
        operands.push_back(operand.get());
      }
    }
    return operands;
  }

  Operand bindOperand(const Expression& e) const {
    Operand operand;
    operand.expression = &e;
    switch (e.kind()) {
      case ExpressionKind::Column: {
        const std::size_t field = resolveColumn(table_, static_cast<const ColumnRef&>(e).name);
        const Field& f = table_.fields()[field];
        operand.field = field;
        // Points into the table's own field list, one reason the table must stay alive as long as
        // the nodes.
        operand.stored = &f;
        operand.numeric = isNumeric(f);
        return operand;
      }
      case ExpressionKind::Number:
        operand.number = std::make_unique<NumberConstant>(static_cast<const NumberLiteral&>(e).text);
        operand.numeric = true;
        return operand;
      case ExpressionKind::String:
        operand.text = static_cast<const StringLiteral&>(e).value;
        return operand;
      default:
        break;
    }
    throw EngineError(text::ansi("Expressão inválida como operando: ") + e.toString());
  }

  Built bindComparison(const Comparison& comparison) {
    Operand left = bindOperand(*comparison.left);
    Operand right = bindOperand(*comparison.right);
    // A mismatch, such as a text column against 5, is refused once at binding, with both sides
    // described, rather than on each record.
    if (left.numeric != right.numeric)
      throw EngineError(text::ansi("Comparação entre tipos diferentes em ") + comparison.toString() + ": " +
                        describe(left) + " e " + describe(right));
    if (left.numeric) return bindNumberComparison(comparison.op, std::move(left), std::move(right));
    const bool constant = !left.field && !right.field;
    auto text = std::make_unique<TextComparison>(comparison.op, std::move(left), std::move(right), table_);
    // Two constants give the same result for every record, so the comparison is made once and only
    // its result is kept.
    if (constant) return std::make_unique<ConstantCondition>(text->matches(numbers_));
    return text;
  }

  // Brings the comparison to one of three forms: two constants, settled now by exact decimals; a
  // field against a constant; or two fields.
  Built bindNumberComparison(ComparisonOperator op, Operand left, Operand right) {
    if (!left.field && !right.field)
      return std::make_unique<ConstantCondition>(
          holds(op, compareDecimal(left.number->number(), right.number->number())));
    // Swapping the sides puts the field on the left, with the operator mirrored to keep the
    // meaning: 5 < V is bound as V > 5. The second call finds a field on the left, so it does not
    // swap again.
    if (!left.field) return bindNumberComparison(mirrored(op), std::move(right), std::move(left));
    const std::size_t slot = numbers_.slotOf(*left.field);
    if (!right.field) return std::make_unique<FieldTests>(slot, numbers_.scaleOf(slot), op, std::move(right.number));
    const std::size_t other = numbers_.slotOf(*right.field);
    // The scales belong to the fields, not to the records, so they are compared once here.
    return std::make_unique<FieldToField>(op, slot, other, numbers_.scaleOf(slot) == numbers_.scaleOf(other));
  }

  const DbfFile& table_;
  RecordNumbers& numbers_;
};

}  // namespace

// Gives the column's index in the table, refusing both an unknown name and a field whose type has
// no readable text. The statement's SELECT and ORDER BY columns are resolved through it too, so
// they fail in the same way.
std::size_t resolveColumn(const DbfFile& table, std::string_view column) {
  const std::optional<std::size_t> field = table.findField(column);
  if (!field)
    throw EngineError(text::ansi("Coluna desconhecida ") + std::string(column) + text::ansi(" na tabela ") +
                      table.displayName());
  if (!table.fields()[*field].kind->readable) table.throwUnreadable(*field);
  return *field;
}

// numbers_ has to exist before binding, since the binder asks it for the slots that the nodes will
// read.
Condition::Condition(const Expression& where, const DbfFile& table) : numbers_(table) {
  Binder binder(table, numbers_);
  root_ = binder.bind(where);
}

Condition::~Condition() = default;

bool Condition::matches(std::size_t record, std::string_view bytes) {
  // Has to come first: the nodes take both bytes and numbers from numbers_, and would otherwise
  // test the record before. The bytes must stay valid until the call returns.
  numbers_.moveTo(record, bytes);
  return root_->matches(numbers_);
}

}  // namespace qav94::engine
