#include "result/cell_number.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace qav94::program {

namespace {

// Out of a double's range: too close to zero when its exponent is negative or its whole part
// is zero, else too large.
double outOfRange(std::string_view number) {
  const bool negative = number.front() == '-';
  const std::string_view digits = negative ? number.substr(1) : number;
  const std::size_t exponent = digits.find_first_of("eE");
  const bool tiny =
      (exponent != std::string_view::npos && exponent + 1 < digits.size() && digits[exponent + 1] == '-') ||
      digits.substr(0, digits.find_first_of(".eE")).find_first_not_of('0') == std::string_view::npos;
  const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<double> cellNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // from_chars takes no sign but "-", and reads "inf" and "nan" too.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return outOfRange(text);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool fitsSinglePrecision(double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

}  // namespace qav94::program
