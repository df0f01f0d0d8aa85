#pragma once
// The nodes a bound condition is made of; each tests the record under test.

#include <memory>

#include "engine/expression.hpp"
#include "engine/record_numbers.hpp"

namespace qav94::engine {

class ConditionNode {
 public:
  virtual ~ConditionNode() = default;
  virtual bool matches(RecordNumbers& record) const = 0;
};

using NodePtr = std::unique_ptr<const ConditionNode>;

// Whether the operator holds for an order of -1, 0 or 1.
inline bool holds(ComparisonOperator op, int order) {
  switch (op) {
    case ComparisonOperator::Equal:
      return order == 0;
    case ComparisonOperator::NotEqual:
      return order != 0;
    case ComparisonOperator::Less:
      return order < 0;
    case ComparisonOperator::Greater:
      return order > 0;
    case ComparisonOperator::LessEqual:
      return order <= 0;
    case ComparisonOperator::GreaterEqual:
      return order >= 0;
  }
  return false;
}

}  // namespace qav94::engine
