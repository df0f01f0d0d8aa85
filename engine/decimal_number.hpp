#pragma once
// Plain decimal numbers as dBase stores them ("  -12.50"), read exactly from their bytes: no
// floating point, no allocation. Views point into the text they were parsed from.

#include <optional>
#include <string>
#include <string_view>

namespace qav94::engine {

struct DecimalNumber {
  bool negative = false;
  std::string_view integerDigits;   // without leading zeros; empty for zero
  std::string_view fractionDigits;  // without trailing zeros
};

enum class DecimalParse { Number, Blank, Invalid };

// Reads blanks (or NULs), an optional sign, digits with an optional "." and blanks again.
// Blank text is an empty value, not zero.
DecimalParse parseDecimal(std::string_view text, DecimalNumber& out);

// -1, 0 or 1: the numeric order of two numbers, at any length.
int compareDecimal(const DecimalNumber& a, const DecimalNumber& b);

// Shortest plain form with "." as decimal point: 1234, 1234.5, -5, 0.25.
std::string formatDecimal(const DecimalNumber& number);
// The same, appended to out.
void appendDecimal(const DecimalNumber& number, std::string& out);

// The number written with exactly `decimals` fraction digits ("12.5" with 2 gives "12.50"), or
// nothing when it has more fraction digits than that.
std::optional<std::string> formatFixed(const DecimalNumber& number, unsigned decimals);

}  // namespace qav94::engine
