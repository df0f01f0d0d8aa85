#include "engine/field_text.hpp"

#include "engine/decimal_number.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

bool appendCharacter(std::string_view bytes, const ByteMap& toAnsi, std::string& out) {
  static const ByteMap* const windowsAnsi = &toAnsiMap(CodePage::WindowsAnsi);
  bytes = trimTrailingPads(bytes);
  if (&toAnsi == windowsAnsi) {  // already the program's text
    out += bytes;
    return true;
  }
  const std::size_t at = out.size();
  out.resize(at + bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) out[at + i] = static_cast<char>(toAnsi[static_cast<unsigned char>(bytes[i])]);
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

bool appendNumber(std::string_view bytes, const ByteMap&, std::string& out) {
  DecimalNumber number;
  switch (parseDecimal(bytes, number)) {
    case DecimalParse::Number: appendParsedNumber(number, out); return true;
    case DecimalParse::Blank: return true;
    case DecimalParse::Invalid: break;
  }
  return isBlankNumber(bytes);
}

bool appendDate(std::string_view bytes, const ByteMap&, std::string& out) {
  bytes = trimTrailingPads(bytes);
  for (const char c : bytes)
    if (c < '0' || c > '9') return false;
  out += bytes;
  return true;
}

bool appendLogical(std::string_view bytes, const ByteMap&, std::string& out) {
  bytes = trimTrailingPads(bytes);
  if (bytes.empty() || bytes == "?") return true;
  if (bytes.size() != 1) return false;
  switch (bytes.front()) {
    case 'T': case 't': case 'Y': case 'y': out += 'T'; return true;
    case 'F': case 'f': case 'N': case 'n': out += 'F'; return true;
    default: return false;
  }
}

bool appendMemo(std::string_view, const ByteMap&, std::string&) { return true; }

}  // namespace

bool isBlankNumber(std::string_view bytes) {
  bytes = trimTrailingPads(bytes);
  while (!bytes.empty() && bytes.front() == ' ') bytes.remove_prefix(1);
  return bytes.find_first_not_of('*') == std::string_view::npos;
}

bool appendFieldText(FieldType type, std::string_view bytes, const ByteMap& toAnsi, std::string& out) {
  switch (type) {
    case FieldType::Character: return appendCharacter(bytes, toAnsi, out);
    case FieldType::Numeric:
    case FieldType::Float: return appendNumber(bytes, toAnsi, out);
    case FieldType::Date: return appendDate(bytes, toAnsi, out);
    case FieldType::Logical: return appendLogical(bytes, toAnsi, out);
    case FieldType::Memo: return appendMemo(bytes, toAnsi, out);
  }
  return false;
}

}  // namespace qav94::engine
