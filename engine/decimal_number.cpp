#include "engine/decimal_number.hpp"

#include <algorithm>

namespace qav94::engine {
namespace {

bool isPad(char c) { return c == ' ' || c == '\0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimPads(std::string_view text) {
  while (!text.empty() && isPad(text.front())) text.remove_prefix(1);
  while (!text.empty() && isPad(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view leadingDigits(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  return text.substr(0, n);
}

bool isZero(const DecimalNumber& n) { return n.integerDigits.empty() && n.fractionDigits.empty(); }

// Order of two non-negative magnitudes.
int compareMagnitude(const DecimalNumber& a, const DecimalNumber& b) {
  if (a.integerDigits.size() != b.integerDigits.size())
    return a.integerDigits.size() < b.integerDigits.size() ? -1 : 1;
  if (const int c = a.integerDigits.compare(b.integerDigits); c != 0) return c < 0 ? -1 : 1;
  const std::size_t longest = std::max(a.fractionDigits.size(), b.fractionDigits.size());
  for (std::size_t i = 0; i < longest; ++i) {
    const char da = i < a.fractionDigits.size() ? a.fractionDigits[i] : '0';
    const char db = i < b.fractionDigits.size() ? b.fractionDigits[i] : '0';
    if (da != db) return da < db ? -1 : 1;
  }
  return 0;
}

}  // namespace

DecimalParse parseDecimal(std::string_view text, DecimalNumber& out) {
  text = trimPads(text);
  if (text.empty()) return DecimalParse::Blank;
  DecimalNumber number;
  if (text.front() == '-' || text.front() == '+') {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string_view integer = leadingDigits(text);
  text.remove_prefix(integer.size());
  std::string_view fraction;
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    fraction = leadingDigits(text);
    text.remove_prefix(fraction.size());
  }
  if (!text.empty() || (integer.empty() && fraction.empty())) return DecimalParse::Invalid;
  while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  number.integerDigits = integer;
  number.fractionDigits = fraction;
  if (isZero(number)) number.negative = false;  // "-0.00" is zero
  out = number;
  return DecimalParse::Number;
}

int compareDecimal(const DecimalNumber& a, const DecimalNumber& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  const int magnitude = compareMagnitude(a, b);
  return a.negative ? -magnitude : magnitude;
}

std::string formatDecimal(const DecimalNumber& number) {
  std::string out;
  if (number.negative) out += '-';
  if (number.integerDigits.empty())
    out += '0';
  else
    out += number.integerDigits;
  if (!number.fractionDigits.empty()) {
    out += '.';
    out += number.fractionDigits;
  }
  return out;
}

std::optional<std::string> formatFixed(const DecimalNumber& number, unsigned decimals) {
  if (number.fractionDigits.size() > decimals) return std::nullopt;
  std::string out = formatDecimal(number);
  if (decimals == 0) return out;
  if (number.fractionDigits.empty()) out += '.';
  out.append(decimals - number.fractionDigits.size(), '0');
  return out;
}

}  // namespace qav94::engine
