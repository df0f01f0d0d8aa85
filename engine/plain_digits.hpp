#pragma once
// The text of a number stored as right-aligned plain digits, read where it lies. It is on the
// path of every numeric field a grid, a saved file or a print shows, so it is inline (a call
// returning an optional view goes through memory) and reads a short value as one word.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace qav94::engine {

namespace plain_digits {

constexpr std::uint64_t kLanes = 0x0101010101010101u;  // a one in each byte of a word
constexpr std::uint64_t kHighBits = kLanes * 0x80;

inline std::uint64_t word(const char* at) {
  std::uint64_t eight = 0;
  std::memcpy(&eight, at, 8);
  return eight;
}

// The high bit of each byte of `eight` that is an ASCII digit.
inline std::uint64_t digitLanes(std::uint64_t eight) {
  // With each byte's high bit set, no subtraction borrows from the byte beside it.
  const std::uint64_t raised = eight | kHighBits;
  return (raised - kLanes * '0') & ~(raised - kLanes * ('9' + 1)) & ~eight & kHighBits;
}

// The high bit of each byte of `eight` that is not zero.
inline std::uint64_t nonZeroLanes(std::uint64_t eight) {
  return (((eight & ~kHighBits) + ~kHighBits) | eight) & kHighBits;
}

inline std::size_t firstLane(std::uint64_t lanes) { return static_cast<std::size_t>(std::countr_zero(lanes)) / 8; }
inline std::size_t lastLane(std::uint64_t lanes) { return 7 - static_cast<std::size_t>(std::countl_zero(lanes)) / 8; }

// The index of the first byte of the eight at `at` that is not a blank, 8 for none.
inline std::size_t firstOtherThanBlank(const char* at) {
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t differs = word(at) ^ (kLanes * ' ');
    return differs == 0 ? 8 : firstLane(differs);
  }
  std::size_t i = 0;
  while (i < 8 && at[i] == ' ') ++i;
  return i;
}

// A value of n (1 to 8) bytes ending at `end`, with at least eight bytes of the field there:
// those eight bytes read as one word and every byte classified at once.
inline std::optional<std::string_view> shortValueText(const char* end, std::size_t n) {
  const char* const first = end - n;
  const std::uint64_t value = word(end - 8) >> (8 * (8 - n));  // its first byte lowest
  const std::uint64_t inValue = n == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
  const std::size_t sign = first[0] == '-' ? 1 : 0;
  std::uint64_t others = ~digitLanes(value) & kHighBits & inValue & ~(std::uint64_t{0x80} * sign);
  std::size_t integerEnd = n;
  std::size_t shownEnd = n;
  if (others != 0) {
    integerEnd = firstLane(others);
    if (first[integerEnd] != '.' || (others & (others - 1)) != 0) return std::nullopt;
    // The fraction's last digit that is not 0 ends the text; with none, the point goes too.
    const std::uint64_t fraction = integerEnd == 7 ? 0 : inValue & (~std::uint64_t{0} << (8 * integerEnd + 8));
    const std::uint64_t shown = nonZeroLanes(value ^ (kLanes * '0')) & fraction;
    shownEnd = shown == 0 ? integerEnd : lastLane(shown) + 1;
  }
  if (integerEnd == sign || (first[sign] == '0' && integerEnd - sign > 1)) return std::nullopt;
  if (shownEnd == 2 && sign == 1 && first[1] == '0') return std::string_view("0");
  return std::string_view(first, shownEnd);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace plain_digits

// The first byte from p on that is not a blank, or end. Numeric fields are right-aligned: most
// of a wide field is leading blanks, skipped eight at a time (the last eight bytes read as one
// word too, overlapping bytes already known to be blanks).
inline const char* skipLeadingBlanks(const char* p, const char* end) {
  if (end - p < 8) {
    while (p != end && *p == ' ') ++p;
    return p;
  }
  const char* const lastWord = end - 8;
  for (; p < lastWord; p += 8)
    if (const std::size_t other = plain_digits::firstOtherThanBlank(p); other < 8) return p + other;
  return lastWord + plain_digits::firstOtherThanBlank(lastWord);
}

// The text of a number stored as right-aligned plain digits ("  85.00" shows as "85", "   0.50"
// as "0.5", "  -0.00" as "0"), with no parse: a view of the stored bytes once the blanks before
// them, the fraction's trailing zeros and a bare point are dropped. Nothing for any other form
// (".5", "05", "+5", an exponent, blanks after the digits, a blank value): the parse reads those.
inline std::optional<std::string_view> plainDigitsText(std::string_view bytes) {
  using plain_digits::isDigit;
  const char* const end = bytes.data() + bytes.size();
  const char* const first = skipLeadingBlanks(bytes.data(), end);
  const auto length = static_cast<std::size_t>(end - first);
  if (std::endian::native == std::endian::little && bytes.size() >= 8 && length >= 1 && length <= 8)
    return plain_digits::shortValueText(end, length);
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

}  // namespace qav94::engine
