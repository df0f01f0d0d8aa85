#include "engine/field_text.hpp"

#include "engine/decimal_number.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

bool decodeCharacter(std::string_view bytes, const ByteMap& toAnsi, std::string& out) {
  bytes = trimTrailingPads(bytes);
  out.resize(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<char>(toAnsi[static_cast<unsigned char>(bytes[i])]);
  return true;
}

bool decodeNumber(std::string_view bytes, const ByteMap&, std::string& out) {
  out.clear();
  if (isBlankNumber(bytes)) return true;
  DecimalNumber number;
  if (parseDecimal(bytes, number) != DecimalParse::Number) return false;
  out = formatDecimal(number);
  return true;
}

bool decodeDate(std::string_view bytes, const ByteMap&, std::string& out) {
  bytes = trimTrailingPads(bytes);
  for (const char c : bytes)
    if (c < '0' || c > '9') return false;
  out.assign(bytes);
  return true;
}

bool decodeLogical(std::string_view bytes, const ByteMap&, std::string& out) {
  bytes = trimTrailingPads(bytes);
  out.clear();
  if (bytes.empty() || bytes == "?") return true;
  if (bytes.size() != 1) return false;
  switch (bytes.front()) {
    case 'T': case 't': case 'Y': case 'y': out = "T"; return true;
    case 'F': case 'f': case 'N': case 'n': out = "F"; return true;
    default: return false;
  }
}

bool decodeMemo(std::string_view, const ByteMap&, std::string& out) {
  out.clear();
  return true;
}

}  // namespace

bool isBlankNumber(std::string_view bytes) {
  bytes = trimTrailingPads(bytes);
  while (!bytes.empty() && bytes.front() == ' ') bytes.remove_prefix(1);
  return bytes.find_first_not_of('*') == std::string_view::npos;
}

bool decodeFieldText(FieldType type, std::string_view bytes, const ByteMap& toAnsi, std::string& out) {
  switch (type) {
    case FieldType::Character: return decodeCharacter(bytes, toAnsi, out);
    case FieldType::Numeric:
    case FieldType::Float: return decodeNumber(bytes, toAnsi, out);
    case FieldType::Date: return decodeDate(bytes, toAnsi, out);
    case FieldType::Logical: return decodeLogical(bytes, toAnsi, out);
    case FieldType::Memo: return decodeMemo(bytes, toAnsi, out);
  }
  return false;
}

}  // namespace qav94::engine
