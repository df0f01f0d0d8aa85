#include "engine/scaled_number.hpp"

#include <algorithm>
#include <array>

namespace qav94::engine {
namespace {

constexpr std::size_t kMaxDigits = 18;
constexpr std::int64_t kBeyond = 1'000'000'000'000'000'000;  // 10^18, above every fitting value

constexpr std::array<std::int64_t, kMaxDigits + 1> kPowersOfTen = [] {
  std::array<std::int64_t, kMaxDigits + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The integer digits then the first `scale` fraction digits, padded with zeros; at most 18 digits.
std::int64_t magnitudeAtScale(const DecimalNumber& number, unsigned scale) {
  std::int64_t magnitude = 0;
  for (const char digit : number.integerDigits) magnitude = magnitude * 10 + (digit - '0');
  const std::size_t fraction = std::min<std::size_t>(scale, number.fractionDigits.size());
  for (std::size_t i = 0; i < fraction; ++i) magnitude = magnitude * 10 + (number.fractionDigits[i] - '0');
  return magnitude * kPowersOfTen[scale - fraction];
}

}  // namespace

std::optional<std::int64_t> scaledValue(const DecimalNumber& number, unsigned scale) {
  if (number.fractionDigits.size() > scale || number.integerDigits.size() + scale > kMaxDigits) return std::nullopt;
  const std::int64_t magnitude = magnitudeAtScale(number, scale);
  return number.negative ? -magnitude : magnitude;
}

ScaledBound scaledBound(const DecimalNumber& constant, unsigned scale) {
  if (constant.integerDigits.size() + scale > kMaxDigits) return {constant.negative ? -kBeyond : kBeyond, true};
  const std::int64_t magnitude = magnitudeAtScale(constant, scale);
  // Fraction digits carry no trailing zeros, so any beyond the scale leave a remainder.
  const bool exact = constant.fractionDigits.size() <= scale;
  if (!constant.negative) return {magnitude, exact};
  return {exact ? -magnitude : -magnitude - 1, exact};
}

}  // namespace qav94::engine
