#include "engine/field_text.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/dbf_format.hpp"
#include "engine/plain_digits.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

using dbf::readLittleEndian;

bool isAll(std::string_view bytes, char c) { return bytes.find_first_not_of(c) == std::string_view::npos; }

template <typename Integer>
void appendInteger(Integer value, std::string& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

bool appendCharacter(std::string_view bytes, const ByteMap& toAnsi, std::string& out) {
  bytes = trimTrailingPads(bytes);
  const std::size_t at = out.size();
  out.resize(at + bytes.size());
  writeMappedText(bytes, toAnsi, out.data() + at);
  return true;
}

// Printed for every numeric field of every row: the common cases are one append.
void appendParsedNumber(const DecimalNumber& number, std::string& out) {
  const std::string_view integer = number.integerDigits;
  const std::string_view fraction = number.fractionDigits;
  if (integer.empty()) {
    if (fraction.empty())
      out += '0';
    else
      appendDecimal(number, out);
    return;
  }
  if (number.negative) out += '-';
  // Both views point into the field, the fraction digits just after the point that follows the
  // integer digits: the text is the stored bytes from the first significant digit on.
  const char* end = fraction.empty() ? integer.data() + integer.size() : fraction.data() + fraction.size();
  out.append(integer.data(), end);
}

// All blanks, or all "*" as some writers mark a null.
bool isBlankNumber(std::string_view bytes) {
  bytes = trimTrailingPads(bytes);
  while (!bytes.empty() && bytes.front() == ' ') bytes.remove_prefix(1);
  return isAll(bytes, '*');
}

// A double's exponent has at most three digits; beyond that a field holds no number.
constexpr long kLargestExponent = 999;

// "1.5e3" as "1500", "-25E-4" as "-0.0025": some tools write F fields with an exponent. False
// for anything else that is not plain digits.
bool plainOfExponent(std::string_view bytes, std::string& plain) {
  bytes = trimTrailingPads(bytes);
  while (!bytes.empty() && bytes.front() == ' ') bytes.remove_prefix(1);
  const std::size_t e = bytes.find_first_of("eE");
  if (e == std::string_view::npos) return false;
  std::string_view mantissa = bytes.substr(0, e);
  std::string_view exponentText = bytes.substr(e + 1);
  if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
  long exponent = 0;
  const auto [end, error] = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  if (error != std::errc() || end != exponentText.data() + exponentText.size() || exponentText.empty() ||
      std::labs(exponent) > kLargestExponent)
    return false;
  std::string sign;
  if (mantissa.starts_with('-') || mantissa.starts_with('+')) {
    if (mantissa.front() == '-') sign = "-";
    mantissa.remove_prefix(1);
  }
  const std::size_t point = mantissa.find('.');
  std::string digits(mantissa.substr(0, point));
  if (point != std::string_view::npos) digits += mantissa.substr(point + 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const long pointAt = static_cast<long>(point == std::string_view::npos ? mantissa.size() : point) + exponent;
  plain = sign;
  if (pointAt <= 0) {
    plain += "0.";
    plain.append(static_cast<std::size_t>(-pointAt), '0');
    plain += digits;
  } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
    plain += digits;
    plain.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    plain.append(digits, 0, static_cast<std::size_t>(pointAt));
    plain += '.';
    plain.append(digits, static_cast<std::size_t>(pointAt));
  }
  return true;
}

DecimalParse readStoredNumber(std::string_view bytes, std::string& scratch, DecimalNumber& out) {
  const DecimalParse parsed = parseDecimal(bytes, out);
  if (parsed != DecimalParse::Invalid) return parsed;
  if (isBlankNumber(bytes)) return DecimalParse::Blank;
  if (!plainOfExponent(bytes, scratch)) return DecimalParse::Invalid;
  return parseDecimal(scratch, out);
}

// Printed for every numeric field of every row: most stored values need only their leading
// blanks skipped; the others are parsed in place, and only one not in plain digits needs more.
bool appendNumber(std::string_view bytes, const ByteMap&, std::string& out) {
  if (const std::optional<std::string_view> shown = plainDigitsText(bytes)) {
    out += *shown;
    return true;
  }
  // A value the plain parser refuses may still be one another tool stored (digits read anew).
  DecimalNumber number;
  std::string digits;
  DecimalParse parsed = parseDecimal(bytes, number);
  if (parsed == DecimalParse::Invalid) parsed = readStoredNumber(bytes, digits, number);
  if (parsed == DecimalParse::Number) appendParsedNumber(number, out);
  return parsed != DecimalParse::Invalid;
}

bool appendInteger32(std::string_view bytes, const ByteMap&, std::string& out) {
  appendInteger(static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittleEndian(bytes, 0, 4))), out);
  return true;
}

// The shortest text that reads back as the same double, in plain digits.
bool appendDouble(std::string_view bytes, const ByteMap&, std::string& out) {
  const double value = std::bit_cast<double>(readLittleEndian(bytes, 0, 8));
  if (!std::isfinite(value)) return false;
  if (value == 0) {  // -0 too
    out += '0';
    return true;
  }
  // Scientific notation has the fewest significant digits; fixed notation would print every
  // digit of a large value's binary expansion (1e23 as 99999999999999991611392).
  char scientific[32];
  const auto [end, error] =
      std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
  if (error != std::errc()) return false;
  std::string plain;
  if (!plainOfExponent(std::string_view(scientific, static_cast<std::size_t>(end - scientific)), plain)) return false;
  out += plain;
  return true;
}

// Currency: a count of ten-thousandths.
bool appendCurrency(std::string_view bytes, const ByteMap&, std::string& out) {
  const auto value = static_cast<std::int64_t>(readLittleEndian(bytes, 0, 8));
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (value < 0) out += '-';
  appendInteger(magnitude / 10000, out);
  std::uint64_t fraction = magnitude % 10000;
  if (fraction == 0) return true;
  char digits[5] = {'.', '0', '0', '0', '0'};
  for (int i = 4; i >= 1; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
  std::size_t length = 5;
  while (digits[length - 1] == '0') --length;
  out.append(digits, length);
  return true;
}

bool appendDate(std::string_view bytes, const ByteMap&, std::string& out) {
  bytes = trimTrailingPads(bytes);
  for (const char c : bytes)
    if (c < '0' || c > '9') return false;
  out += bytes;
  return true;
}

void appendDigits(unsigned value, int width, std::string& out) {
  char digits[8];
  for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = static_cast<char>('0' + value % 10);
  out.append(digits, static_cast<std::size_t>(width));
}

// A Julian day number and the milliseconds since midnight, shown as the date's digits and the
// time's (YYYYMMDDHHMMSS), then ".mmm" when the milliseconds are not whole seconds.
bool appendDateTime(std::string_view bytes, const ByteMap&, std::string& out) {
  if (isAll(bytes, '\0') || isAll(bytes, ' ')) return true;
  const auto julianDay = static_cast<std::int64_t>(readLittleEndian(bytes, 0, 4));
  const std::uint64_t milliseconds = readLittleEndian(bytes, 4, 4);
  constexpr std::int64_t kFirstDayOfYear1 = 1721426;    // 0001-01-01
  constexpr std::int64_t kLastDayOfYear9999 = 5373484;  // 9999-12-31
  if (julianDay < kFirstDayOfYear1 || julianDay > kLastDayOfYear9999 || milliseconds >= 86'400'000) return false;
  // The Gregorian calendar date of a Julian day number (Richards' algorithm).
  const std::int64_t f = julianDay + 1401 + (((4 * julianDay + 274277) / 146097) * 3) / 4 - 38;
  const std::int64_t e = 4 * f + 3;
  const std::int64_t h = 5 * ((e % 1461) / 4) + 2;
  const std::int64_t day = (h % 153) / 5 + 1;
  const std::int64_t month = (h / 153 + 2) % 12 + 1;
  const std::int64_t year = e / 1461 - 4716 + (14 - month) / 12;
  const auto seconds = static_cast<unsigned>(milliseconds / 1000);
  appendDigits(static_cast<unsigned>(year), 4, out);
  appendDigits(static_cast<unsigned>(month), 2, out);
  appendDigits(static_cast<unsigned>(day), 2, out);
  appendDigits(seconds / 3600, 2, out);
  appendDigits(seconds / 60 % 60, 2, out);
  appendDigits(seconds % 60, 2, out);
  if (const auto rest = static_cast<unsigned>(milliseconds % 1000); rest != 0) {
    out += '.';
    appendDigits(rest, 3, out);
  }
  return true;
}

bool appendLogical(std::string_view bytes, const ByteMap&, std::string& out) {
  bytes = trimTrailingPads(bytes);
  if (bytes.empty() || bytes == "?") return true;
  if (bytes.size() != 1) return false;
  switch (bytes.front()) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
      out += 'T';
      return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      out += 'F';
      return true;
    default:
      return false;
  }
}

// Memo text lives in another file that the program never needs: a memo reads as empty text.
bool appendNothing(std::string_view, const ByteMap&, std::string&) { return true; }

// Not called: every reader of such a field is refused first, by its name and type; one that
// slipped through would read the value as invalid, never as text.
bool appendUnreadable(std::string_view, const ByteMap&, std::string&) { return false; }

// clang-format off
constexpr FieldKind kFieldKinds[] = {
    {.letter = 'C', .showsStoredBytes = true,                          .appendText = appendCharacter},
    {.letter = 'N', .value = ValueKind::Number, .storedAsDigits = true, .appendText = appendNumber},
    {.letter = 'F', .value = ValueKind::Number, .storedAsDigits = true, .appendText = appendNumber},
    {.letter = 'D', .showsStoredBytes = true,                          .appendText = appendDate},
    {.letter = 'L',                                                    .appendText = appendLogical},
    {.letter = 'M',                                                    .appendText = appendNothing},
    {.letter = 'I', .value = ValueKind::Number, .fixedLength = 4,      .appendText = appendInteger32},
    {.letter = 'B', .value = ValueKind::Number, .fixedLength = 8,      .appendText = appendDouble},
    {.letter = 'Y', .value = ValueKind::Number, .fixedLength = 8,      .appendText = appendCurrency},
    {.letter = 'T', .fixedLength = 8,                                  .appendText = appendDateTime},
    {.letter = '0', .hidden = true,                                    .appendText = appendNothing},
    // Varchar: held with blanks after its used length, so it reads as a character field.
    {.letter = 'V', .showsStoredBytes = true, .takesLengthBit = true,  .appendText = appendCharacter},
    {.letter = 'Q', .readable = false, .takesLengthBit = true,         .appendText = appendUnreadable},
    {.letter = 'G', .readable = false,                                 .appendText = appendUnreadable},
    {.letter = 'P', .readable = false,                                 .appendText = appendUnreadable},
    {.letter = 'W', .readable = false,                                 .appendText = appendUnreadable},
};
// clang-format on

// dBase keeps a binary memo's block number in ten digits where FoxPro keeps a double in eight.
constexpr std::uint8_t kMemoPointerLength = 10;
constexpr FieldKind kBinaryMemo = {.letter = 'B', .readable = false, .appendText = appendUnreadable};

}  // namespace

void writeMappedText(std::string_view bytes, const ByteMap& toAnsi, char* to) {
  static const ByteMap* const windowsAnsi = &toAnsiMap(CodePage::WindowsAnsi);
  if (&toAnsi == windowsAnsi) {  // already the program's text
    std::memcpy(to, bytes.data(), bytes.size());
    return;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i)
    to[i] = static_cast<char>(toAnsi[static_cast<unsigned char>(bytes[i])]);
}

TextShortcut textShortcut(const FieldKind& kind) {
  if (kind.appendText == appendCharacter) return TextShortcut::MappedBytes;
  if (kind.appendText == appendNumber) return TextShortcut::PlainDigits;
  return TextShortcut::None;
}

const FieldKind* fieldKindOf(char letter, std::uint8_t length) {
  if (letter == 'B' && length == kMemoPointerLength) return &kBinaryMemo;
  for (const FieldKind& kind : kFieldKinds)
    if (kind.letter == letter) return &kind;
  return nullptr;
}

DecimalParse readNumber(const FieldKind& kind, std::string_view bytes, std::string& scratch, DecimalNumber& out) {
  if (kind.storedAsDigits) return readStoredNumber(bytes, scratch, out);
  scratch.clear();
  if (!kind.appendText(bytes, toAnsiMap(CodePage::WindowsAnsi), scratch)) return DecimalParse::Invalid;
  return parseDecimal(scratch, out);
}

}  // namespace qav94::engine
