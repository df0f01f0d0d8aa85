#include "engine/field_text.hpp"

#include "engine/decimal_number.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

bool appendCharacter(std::string_view bytes, const ByteMap& toAnsi, std::string& out) {
  bytes = trimTrailingPads(bytes);
  if (&toAnsi == &toAnsiMap(CodePage::WindowsAnsi)) {  // already the program's text
    out += bytes;
    return true;
  }
  const std::size_t at = out.size();
  out.resize(at + bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) out[at + i] = static_cast<char>(toAnsi[static_cast<unsigned char>(bytes[i])]);
  return true;
}

bool appendNumber(std::string_view bytes, const ByteMap&, std::string& out) {
  DecimalNumber number;
  switch (parseDecimal(bytes, number)) {
    case DecimalParse::Number: appendDecimal(number, out); return true;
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
