/*
 * Tests one numeric field of a record against constants, alone or as the alternatives of an OR.
 * Each constant is parsed once and turned into a bound at the field's scale, so a value that fits
 * the scale is compared as an integer and other values by exact decimals. FieldTests can also
 * reduce its tests to one interval, which RangeChoice works out per alternative when built and
 * checks while matching.
 */
#include "engine/number_tests.hpp"

#include <algorithm>
#include <limits>

#include "engine/error.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// The fitting values one test lets through (see compareScaled); nothing for <>.
std::optional<ScaledRange> rangeOf(ComparisonOperator op, const ScaledBound& bound) {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  const std::int64_t floor = bound.floor;  // within ±10^18, so ±1 cannot overflow
  switch (op) {
    case ComparisonOperator::Greater:
      // Fitting values are whole counts, so > starts at floor + 1 whether the bound is exact or
      // not. With floor 125, an inexact bound makes >= start at 126 and < end at 125; an exact one
      // gives 125 and 124.
      return ScaledRange{floor + 1, kHighest};
    case ComparisonOperator::GreaterEqual:
      return ScaledRange{bound.exact ? floor : floor + 1, kHighest};
    case ComparisonOperator::Less:
      return ScaledRange{kLowest, bound.exact ? floor - 1 : floor};
    case ComparisonOperator::LessEqual:
      return ScaledRange{kLowest, floor};
    case ComparisonOperator::Equal:
      // No fitting value equals an inexact bound, hence the empty range {1, 0}.
      return bound.exact ? ScaledRange{floor, floor} : ScaledRange{1, 0};
    case ComparisonOperator::NotEqual:
      break;
  }
  return std::nullopt;
}

}  // namespace

NumberConstant::NumberConstant(std::string written) : text_(std::move(written)) {
  if (parseDecimal(text_, number_) != DecimalParse::Number) throw EngineError(text::ansi("Número inválido: ") + text_);
}

FieldTests::FieldTests(std::size_t slot, unsigned scale, ComparisonOperator op,
                       std::unique_ptr<NumberConstant> constant)
    : slot_(slot) {
  // Computed before the constant is moved into the test.
  const ScaledBound bound = scaledBound(constant->number(), scale);
  tests_.push_back(Test{op, std::move(constant), bound});
}

void FieldTests::append(FieldTests& other) {
  for (Test& test : other.tests_) tests_.push_back(std::move(test));
  other.tests_.clear();
}

std::optional<ScaledRange> FieldTests::range() const {
  ScaledRange all{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
  for (const Test& test : tests_) {
    const std::optional<ScaledRange> one = rangeOf(test.op, test.bound);
    if (!one) return std::nullopt;
    // Keeps the overlap: > 5 with < 3 at scale 0 ends as {6, 2}, which contains nothing.
    all = {std::max(all.lowest, one->lowest), std::min(all.highest, one->highest)};
  }
  return all;
}

bool FieldTests::matches(RecordNumbers& record) const {
  const FieldNumber* value = record.number(slot_);
  if (!value) return false;
  for (const Test& test : tests_) {
    const int order = value->fits ? compareScaled(value->scaled, test.bound)
                                  : compareDecimal(value->exact, test.constant->number());
    if (!holds(test.op, order)) return false;
  }
  return true;
}

bool RangeChoice::canChoose(const std::vector<const FieldTests*>& leads) {
  if (leads.empty()) return false;
  for (const FieldTests* lead : leads)
    if (lead->slot() != leads.front()->slot() || !lead->range()) return false;
  return true;
}

RangeChoice::RangeChoice(std::vector<Alternative> alternatives)
    : slot_(alternatives.front().lead->slot()), alternatives_(std::move(alternatives)) {
  // Dereferenced unchecked, so canChoose must hold for these leads: one with <> has no range.
  for (const Alternative& alternative : alternatives_) ranges_.push_back(*alternative.lead->range());
}

// An empty value fails every lead, so every alternative; a value that does not fit the field's
// scale is tested alternative by alternative.
bool RangeChoice::matches(RecordNumbers& record) const {
  const FieldNumber* value = record.number(slot_);
  if (!value) return false;
  for (std::size_t i = 0; i < alternatives_.size(); ++i) {
    if (value->fits) {
      while (i < ranges_.size() && !ranges_[i].contains(value->scaled)) ++i;
      if (i == ranges_.size()) return false;
    } else if (!alternatives_[i].lead->matches(record)) {
      continue;
    }
    // A failed rest does not settle the OR: a later alternative may still hold.
    if (!alternatives_[i].rest || alternatives_[i].rest->matches(record)) return true;
  }
  return false;
}

}  // namespace qav94::engine
