#pragma once
// A field as writers of many rows at once read it (fixed-width and delimited lines): resolved
// once per block, then each record's text had without a call per field for the common stored
// forms (character text, numbers as plain digits); every other value through its kind's decoder.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dbf_file.hpp"
#include "engine/field_text.hpp"
#include "engine/plain_digits.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {

// A stored zero as a numeric field of 8 to 16 bytes holds it when written as plain digits
// ("           0.00"), as two words: its first eight bytes and its last eight. Most measures of a
// survey answer are zero (a municipality grows few of the products), and two comparisons tell
// one at once.
struct StoredZero {
  bool known = false;
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
};

inline StoredZero storedZero(const Field& f) {
  const std::size_t digits = f.decimals == 0 ? 1 : 2u + f.decimals;
  if (f.kind->value != ValueKind::Number || f.length < 8 || f.length > 16 || digits > f.length) return {};
  std::string text(f.length - digits, ' ');
  text += f.decimals == 0 ? "0" : "0." + std::string(f.decimals, '0');
  StoredZero zero{true};
  std::memcpy(&zero.head, text.data(), 8);
  std::memcpy(&zero.tail, text.data() + text.size() - 8, 8);
  return zero;
}

struct LineField {
  std::size_t offset;  // within the held record
  std::size_t length;
  std::size_t field;  // the table field, for an error
  const FieldKind* kind;
  TextShortcut shortcut;
  const Field* nullable;  // the field when it may hold null, else nullptr
  StoredZero zero;        // for a field of plain digits
};

inline LineField lineField(const DbfFile& table, std::size_t field) {
  const Field& f = table.fields().at(field);
  const TextShortcut shortcut = textShortcut(*f.kind);
  return {f.offset,
          f.length,
          field,
          f.kind,
          shortcut,
          f.nullBit >= 0 ? &f : nullptr,
          shortcut == TextShortcut::PlainDigits ? storedZero(f) : StoredZero{}};
}

inline bool holdsZero(std::string_view bytes, const StoredZero& zero) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  std::memcpy(&head, bytes.data(), 8);
  std::memcpy(&tail, bytes.data() + bytes.size() - 8, 8);
  return head == zero.head && tail == zero.tail;
}

// The text DbfFile::appendFieldText gives for held record `index` (its bytes `record`), a view
// of the record or of `decoded`; empty for null; the same EngineError for a value its kind
// cannot hold. A field whose shortcut is MappedBytes gives bytes to write through the table's map
// (writeLineText). A view, not a struct around it: the compiler keeps it in registers.
inline std::string_view lineText(const DbfFile& table, std::uint32_t index, std::string_view record,
                                 const LineField& field, std::string& decoded) {
  const std::string_view bytes(record.data() + field.offset, field.length);
  // Empty but within the record: whatever writes it may copy from it.
  if (field.nullable != nullptr && table.isNull(record, *field.nullable)) return bytes.substr(0, 0);
  if (field.shortcut == TextShortcut::MappedBytes) return trimTrailingPads(bytes);
  if (field.shortcut == TextShortcut::PlainDigits) {
    if (field.zero.known && holdsZero(bytes, field.zero)) return "0";
    if (const std::optional<std::string_view> digits = plainDigitsText(bytes)) return *digits;
  }
  decoded.clear();
  if (!field.kind->appendText(bytes, table.toAnsi(), decoded)) table.throwInvalidValue(index, field.field);
  return decoded;
}

template <std::size_t kSize>
void copyWord(char* to, const char* from) {
  std::memcpy(to, from, kSize);
}

// n bytes copied in stores of eight, four, two or one, the last overlapping the one before;
// nothing read or written outside the n bytes. A field is a few bytes: no call for it.
inline void copyBytes(char* to, const char* from, std::size_t n) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) copyWord<8>(to + i, from + i);
    copyWord<8>(to + n - 8, from + n - 8);
  } else if (n >= 4) {
    copyWord<4>(to, from);
    copyWord<4>(to + n - 4, from + n - 4);
  } else if (n >= 2) {
    copyWord<2>(to, from);
    copyWord<2>(to + n - 2, from + n - 2);
  } else if (n == 1) {
    *to = *from;
  }
}

// A field's text (lineText) written at `to` (room for text.size()).
inline void writeLineText(std::string_view text, const LineField& field, const ByteMap& toAnsi, char* to) {
  if (field.shortcut == TextShortcut::MappedBytes)
    writeMappedText(text, toAnsi, to);
  else
    copyBytes(to, text.data(), text.size());
}

// Lines appended to out by write(at), which writes from `at` (out's end) on, growing out as it
// must, and returns where its text ends; out as it was when it throws.
template <class Write>
void appendLines(std::string& out, const Write& write) {
  const std::size_t start = out.size();
  try {
    out.resize(write(start));
  } catch (...) {
    out.resize(start);
    throw;
  }
}

}  // namespace qav94::engine
