#pragma once
// The field types of a dBase table, one entry per type letter, each with its decoder: how the
// stored bytes read as the text the program shows, and whether the value compares as text or as
// a number. This table is the one place that knows the letters.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/code_page.hpp"
#include "engine/decimal_number.hpp"

namespace qav94::engine {

enum class ValueKind { Text, Number };

struct FieldKind {
  char letter;
  ValueKind value = ValueKind::Text;
  // The stored bytes, through the table's code page and with trailing blanks aside, are the text
  // shown (C, D): conditions and ordering read them in place.
  bool showsStoredBytes = false;
  // A number stored as its digits (N, F): read in place.
  bool storedAsDigits = false;
  // The one length a field of the kind has (the binary kinds); 0 for any.
  std::uint8_t fixedLength = 0;
  // The null flags of a FoxPro table: a field that no reader sees.
  bool hidden = false;
  // False for a type the engine knows but has no text for (varchar, varbinary, general, picture,
  // blob, a dBase binary memo): its table opens, and only a reader that asks for it fails.
  bool readable = true;
  // Varchar and varbinary fields of a FoxPro table take a bit of the null flags (whether the
  // value fills the field) before their null bit, so later fields' null bits come after it.
  bool takesLengthBit = false;
  // Appends the shown text to out. False, with out unchanged, when the bytes are not a value of
  // the kind (a number that is not a number, a logical that is neither true, false nor blank).
  bool (*appendText)(std::string_view bytes, const ByteMap& toAnsi, std::string& out) = nullptr;
};

// The program's text of stored bytes: each through the table's map to Windows-1252, written at
// `to` (room for bytes.size()). A character field's text is its bytes up to the trailing pads
// (trimTrailingPads) through this.
void writeMappedText(std::string_view bytes, const ByteMap& toAnsi, char* to);

// Where a kind's text is a plain function of its bytes, for writers of many rows at once that
// skip the decoder: the mapped bytes up to the trailing pads (C), or plainDigitsText whenever it
// gives a text (N, F). The decoders use the same helpers.
enum class TextShortcut { None, MappedBytes, PlainDigits };
TextShortcut textShortcut(const FieldKind& kind);

// The entry of a field's type letter and length byte; nullptr for a letter the engine does not
// know.
const FieldKind* fieldKindOf(char letter, std::uint8_t length);

// The value of a numeric field as its shown text reads: Number, Blank for an empty value, or
// Invalid. `scratch` holds the digits of a value not stored as plain digits (a binary kind, an
// exponent) and must outlive `out`.
DecimalParse readNumber(const FieldKind& kind, std::string_view bytes, std::string& scratch, DecimalNumber& out);

}  // namespace qav94::engine
