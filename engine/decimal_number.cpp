/*
 * Parses, compares and prints decimal numbers as digit strings, so no value is limited by a
 * machine type. parseDecimal() brings each number to one normal form, with no outer zeros and no
 * negative zero, and comparison and printing rely on that form. A parsed number only points into
 * its source text, which must stay alive and unchanged while the number is used.
 */
#include "engine/decimal_number.hpp"

#include <algorithm>

#include "engine/plain_digits.hpp"

namespace qav94::engine {
namespace {

bool isPad(char c) { return c == ' ' || c == '\0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isZero(const DecimalNumber& n) { return n.integerDigits.empty() && n.fractionDigits.empty(); }

// Order of two non-negative magnitudes.
int compareMagnitude(const DecimalNumber& a, const DecimalNumber& b) {
  // With leading zeros gone, more integer digits means a larger number: "10" beats "9" before any
  // digit is compared.
  if (a.integerDigits.size() != b.integerDigits.size()) return a.integerDigits.size() < b.integerDigits.size() ? -1 : 1;
  if (const int c = a.integerDigits.compare(b.integerDigits); c != 0) return c < 0 ? -1 : 1;
  const std::size_t longest = std::max(a.fractionDigits.size(), b.fractionDigits.size());
  for (std::size_t i = 0; i < longest; ++i) {
    // The shorter fraction reads as if padded with zeros, so 0.5 against 0.25 is settled at the
    // first digit, 5 over 2.
    const char da = i < a.fractionDigits.size() ? a.fractionDigits[i] : '0';
    const char db = i < b.fractionDigits.size() ? b.fractionDigits[i] : '0';
    if (da != db) return da < db ? -1 : 1;
  }
  return 0;
}

std::size_t textLength(const DecimalNumber& n) {
  return (n.negative ? 1 : 0) + (n.integerDigits.empty() ? 1 : n.integerDigits.size()) +
         (n.fractionDigits.empty() ? 0 : n.fractionDigits.size() + 1);
}

void writeDecimal(const DecimalNumber& n, char* p) {
  if (n.negative) *p++ = '-';
  if (n.integerDigits.empty())
    *p++ = '0';
  else
    p = std::copy(n.integerDigits.begin(), n.integerDigits.end(), p);
  if (n.fractionDigits.empty()) return;
  *p++ = '.';
  std::copy(n.fractionDigits.begin(), n.fractionDigits.end(), p);
}

}  // namespace

// One pass over the bytes: parsing is on the path of every numeric field a statement reads.
DecimalParse parseDecimal(std::string_view text, DecimalNumber& out) {
  const char* p = text.data();
  const char* end = p + text.size();
  p = skipLeadingBlanks(p, end);
  while (p != end && isPad(*p)) ++p;
  while (end != p && isPad(end[-1])) --end;
  if (p == end) return DecimalParse::Blank;
  // Filled locally and copied out only on success, so blank or invalid text leaves out as it was.
  DecimalNumber number;
  if (*p == '-' || *p == '+') number.negative = *p++ == '-';
  const char* integerStart = p;
  while (p != end && isDigit(*p)) ++p;
  const char* integerEnd = p;
  const char* fractionStart = p;
  if (p != end && *p == '.') {
    fractionStart = ++p;
    while (p != end && isDigit(*p)) ++p;
  }
  const char* fractionEnd = p;
  // Anything left over, such as a blank between digits or a second point, is invalid, and so is a
  // sign or point with no digit. "5." and ".5" both pass.
  if (p != end || (integerStart == integerEnd && fractionStart == fractionEnd)) return DecimalParse::Invalid;
  while (integerStart != integerEnd && *integerStart == '0') ++integerStart;
  while (fractionEnd != fractionStart && fractionEnd[-1] == '0') --fractionEnd;
  // Only the views were narrowed, not the text: "007.50" yields "7" and "5".
  number.integerDigits = std::string_view(integerStart, static_cast<std::size_t>(integerEnd - integerStart));
  number.fractionDigits = std::string_view(fractionStart, static_cast<std::size_t>(fractionEnd - fractionStart));
  if (isZero(number)) number.negative = false;  // "-0.00" is zero
  out = number;
  return DecimalParse::Number;
}

int compareDecimal(const DecimalNumber& a, const DecimalNumber& b) {
  // Signs alone decide here, which is right only because zero is never negative.
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  const int magnitude = compareMagnitude(a, b);
  return a.negative ? -magnitude : magnitude;
}

void appendDecimal(const DecimalNumber& number, std::string& out) {
  const std::size_t length = textLength(number);
  // A field's number is built on the stack and appended once: this runs for every number printed.
  char onStack[64];
  if (length <= sizeof onStack) {
    writeDecimal(number, onStack);
    out.append(onStack, length);
    return;
  }
  // Growing out may move its bytes, so on this path the number's views must not point into it.
  const std::size_t at = out.size();
  out.resize(at + length);
  writeDecimal(number, out.data() + at);
}

std::string formatDecimal(const DecimalNumber& number) {
  std::string out;
  appendDecimal(number, out);
  return out;
}

std::optional<std::string> formatFixed(const DecimalNumber& number, unsigned decimals) {
  if (number.fractionDigits.size() > decimals) return std::nullopt;
  std::string out = formatDecimal(number);
  // The check above leaves no fraction when decimals is 0, so no point is added. Otherwise the
  // subtraction below cannot wrap, and 5 with 2 decimals gains "." and "00".
  if (decimals == 0) return out;
  if (number.fractionDigits.empty()) out += '.';
  out.append(decimals - number.fractionDigits.size(), '0');
  return out;
}

}  // namespace qav94::engine
