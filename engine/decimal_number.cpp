#include "engine/decimal_number.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qav94::engine {
namespace {

bool isPad(char c) { return c == ' ' || c == '\0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Numeric fields are right-aligned: most of a wide field is leading blanks. They are skipped
// eight at a time, the last eight bytes read as one word too (overlapping bytes already known to
// be blanks), and the first other byte found from the word in one step.
const char* skipLeadingBlanks(const char* p, const char* end) {
  if (end - p < 8) {
    while (p != end && *p == ' ') ++p;
    return p;
  }
  const auto firstOther = [](const char* at) -> std::size_t {
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
    std::uint64_t eight = 0;
    std::memcpy(&eight, at, 8);
    const std::uint64_t differs = eight ^ kEightBlanks;
    if (differs == 0) return 8;
    if constexpr (std::endian::native == std::endian::little)
      return static_cast<std::size_t>(std::countr_zero(differs)) / 8;
    std::size_t i = 0;
    while (at[i] == ' ') ++i;
    return i;
  };
  const char* const lastWord = end - 8;
  for (; p < lastWord; p += 8)
    if (const std::size_t other = firstOther(p); other < 8) return p + other;
  return lastWord + firstOther(lastWord);
}

bool isZero(const DecimalNumber& n) { return n.integerDigits.empty() && n.fractionDigits.empty(); }

// Order of two non-negative magnitudes.
int compareMagnitude(const DecimalNumber& a, const DecimalNumber& b) {
  if (a.integerDigits.size() != b.integerDigits.size()) return a.integerDigits.size() < b.integerDigits.size() ? -1 : 1;
  if (const int c = a.integerDigits.compare(b.integerDigits); c != 0) return c < 0 ? -1 : 1;
  const std::size_t longest = std::max(a.fractionDigits.size(), b.fractionDigits.size());
  for (std::size_t i = 0; i < longest; ++i) {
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

std::string_view skipLeadingBlanks(std::string_view text) {
  const char* end = text.data() + text.size();
  const char* first = skipLeadingBlanks(text.data(), end);
  return {first, static_cast<std::size_t>(end - first)};
}

// Runs for every numeric field of every row shown or saved: one pass, no bounds checks.
std::optional<std::string_view> plainDigitsText(std::string_view bytes) {
  const char* const end = bytes.data() + bytes.size();
  const char* const first = skipLeadingBlanks(bytes.data(), end);
  const char* p = first != end && *first == '-' ? first + 1 : first;
  const char* const integerStart = p;
  while (p != end && isDigit(*p)) ++p;
  if (p == integerStart || (*integerStart == '0' && p - integerStart > 1)) return std::nullopt;
  const char* shownEnd = p;
  if (p != end) {
    if (*p != '.') return std::nullopt;
    for (++p; p != end; ++p) {
      if (!isDigit(*p)) return std::nullopt;
      if (*p != '0') shownEnd = p + 1;
    }
  }
  if (shownEnd - first == 2 && *first == '-' && first[1] == '0') return std::string_view("0");
  return std::string_view(first, static_cast<std::size_t>(shownEnd - first));
}

// One pass over the bytes: parsing is on the path of every numeric field a statement reads.
DecimalParse parseDecimal(std::string_view text, DecimalNumber& out) {
  const char* p = text.data();
  const char* end = p + text.size();
  p = skipLeadingBlanks(p, end);
  while (p != end && isPad(*p)) ++p;
  while (end != p && isPad(end[-1])) --end;
  if (p == end) return DecimalParse::Blank;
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
  if (p != end || (integerStart == integerEnd && fractionStart == fractionEnd)) return DecimalParse::Invalid;
  while (integerStart != integerEnd && *integerStart == '0') ++integerStart;
  while (fractionEnd != fractionStart && fractionEnd[-1] == '0') --fractionEnd;
  number.integerDigits = std::string_view(integerStart, static_cast<std::size_t>(integerEnd - integerStart));
  number.fractionDigits = std::string_view(fractionStart, static_cast<std::size_t>(fractionEnd - fractionStart));
  if (isZero(number)) number.negative = false;  // "-0.00" is zero
  out = number;
  return DecimalParse::Number;
}

int compareDecimal(const DecimalNumber& a, const DecimalNumber& b) {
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
  if (decimals == 0) return out;
  if (number.fractionDigits.empty()) out += '.';
  out.append(decimals - number.fractionDigits.size(), '0');
  return out;
}

}  // namespace qav94::engine
