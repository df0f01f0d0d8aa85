#pragma once
// Tests of one numeric field against constants. The query builder writes every geographic item
// as "COD_ITEM>lo AND COD_ITEM < hi AND ...", OR-ed over up to dozens of items: the tests of a
// field that stand together are made one step, and an OR whose every alternative starts with
// tests of the same field picks the alternatives its value can satisfy from a table of ranges
// instead of testing each in turn. The answer and the order fields are read in stay the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/condition_node.hpp"
#include "engine/decimal_number.hpp"
#include "engine/scaled_number.hpp"

namespace qav94::engine {

// A number as written in the statement, read once.
class NumberConstant {
 public:
  // EngineError when the text is not a number.
  explicit NumberConstant(std::string written);
  NumberConstant(const NumberConstant&) = delete;
  NumberConstant& operator=(const NumberConstant&) = delete;
  const DecimalNumber& number() const { return number_; }

 private:
  std::string text_;
  DecimalNumber number_;  // views into text_
};

// The whole counts of 10^-scale from lowest to highest, both included; empty when lowest > highest.
struct ScaledRange {
  std::int64_t lowest;
  std::int64_t highest;
  bool contains(std::int64_t value) const { return lowest <= value && value <= highest; }
};

// Tests of one field, all to hold; an empty value holds none.
class FieldTests : public ConditionNode {
 public:
  FieldTests(std::size_t slot, unsigned scale, ComparisonOperator op, std::unique_ptr<NumberConstant> constant);

  std::size_t slot() const { return slot_; }
  // Takes over the tests of another node on the same field, tested after these.
  void append(FieldTests& other);
  // The fitting values every test lets through; nothing when a test is <>.
  std::optional<ScaledRange> range() const;

  bool matches(RecordNumbers& record) const override;

 private:
  struct Test {
    ComparisonOperator op;
    std::unique_ptr<NumberConstant> constant;
    ScaledBound bound;
  };

  std::size_t slot_;
  std::vector<Test> tests_;
};

// An OR whose every alternative is tests of one field, followed by the alternative's other parts.
class RangeChoice : public ConditionNode {
 public:
  struct Alternative {
    std::unique_ptr<FieldTests> lead;
    NodePtr rest;  // nothing when the lead is the whole alternative
  };

  // Whether alternatives with these leads can be chosen by range: every lead tests the same
  // field, and none with <>.
  static bool canChoose(const std::vector<const FieldTests*>& leads);
  // The leads must be such.
  explicit RangeChoice(std::vector<Alternative> alternatives);

  bool matches(RecordNumbers& record) const override;

 private:
  std::size_t slot_;
  std::vector<Alternative> alternatives_;
  std::vector<ScaledRange> ranges_;  // of each alternative's lead
};

}  // namespace qav94::engine
