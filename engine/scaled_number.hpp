#pragma once
// Decimal numbers as whole counts of 10^-scale, so that a condition compares a field's values in
// integer arithmetic and still exactly. A value fits when it has at most `scale` fraction digits
// and at most 18 digits in all; anything else is compared as a DecimalNumber.

#include <cstdint>
#include <optional>

#include "engine/decimal_number.hpp"

namespace qav94::engine {

// number × 10^scale, when it fits.
std::optional<std::int64_t> scaledValue(const DecimalNumber& number, unsigned scale);

// A constant placed among the fitting values of one scale: each orders against it as against
// `floor` when `exact`, else as against floor + 1/2. A constant beyond every fitting value is
// held at ±10^18.
struct ScaledBound {
  std::int64_t floor;
  bool exact;
};

ScaledBound scaledBound(const DecimalNumber& constant, unsigned scale);

// -1, 0 or 1: a fitting value against the constant.
inline int compareScaled(std::int64_t value, const ScaledBound& bound) {
  if (value != bound.floor) return value < bound.floor ? -1 : 1;
  return bound.exact ? 0 : -1;
}

}  // namespace qav94::engine
