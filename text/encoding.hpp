#pragma once
// Inside the program every text is single-byte Windows-1252: one byte is one character column.
// UTF-8 lives only at the edges (source literals, Qt, files and terminals from outside); these
// are the only conversions between the two.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qav94::text {

// A byte to a byte: a code page's map to Windows-1252, or the order's keys.
using ByteMap = std::array<unsigned char, 256>;

// Every byte to itself: Windows-1252 read as Windows-1252.
constexpr ByteMap identityByteMap() {
  ByteMap map{};
  for (std::size_t byte = 0; byte < map.size(); ++byte) map[byte] = static_cast<unsigned char>(byte);
  return map;
}

// The character a Windows-1252 byte stands for. The five bytes the code page leaves undefined
// map to the C1 control of the same value, so every byte survives a round trip.
char32_t codePointOfAnsi(unsigned char byte);

// The Windows-1252 byte for a character, or '?' when the code page has none.
unsigned char ansiOfCodePoint(char32_t codePoint);

// Whether a Windows-1252 byte is a letter: A-Z, a-z, the accented Latin letters, Š, Œ, Ž and
// their lower case, Ÿ.
bool isAnsiLetter(unsigned char byte);

// The upper case of a Windows-1252 letter (ã as Ã, š as Š, ÿ as Ÿ); any other byte unchanged.
// ß and µ have no upper case of one byte and stay.
inline char upperAnsi(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF))
    return static_cast<char>(byte - 0x20);
  if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return static_cast<char>(byte - 0x10);  // š œ ž
  if (byte == 0xFF) return static_cast<char>(0x9F);                                         // ÿ
  return c;
}

// Windows-1252 text to UTF-8.
std::string toUtf8(std::string_view ansi);
// The same, appended to out.
void appendAsUtf8(std::string_view ansi, std::string& out);

// UTF-8 text to Windows-1252. Malformed UTF-8 bytes are taken as Windows-1252 bytes themselves,
// so a file that is already single-byte passes unchanged.
std::string fromUtf8(std::string_view utf8);

// UTF-8 text to Windows-1252 when it is well-formed and every character has a byte there;
// otherwise nothing, with `fault` the first character that has none, or 0 for malformed UTF-8.
std::optional<std::string> fromUtf8Exactly(std::string_view utf8, char32_t& fault);

// How many bytes at the end of utf8 are the start of a character whose last bytes are missing
// (a lead byte and fewer continuation bytes than it announces); 0 when it ends on a whole one.
std::size_t cutUtf8TailLength(std::string_view utf8);

// UTF-16 text (after its byte-order mark) to Windows-1252, as fromUtf8Exactly: nothing when it is
// not well-formed UTF-16 (an odd length, a lone surrogate), `fault` 0, or when a character has no
// byte there, `fault` that character.
std::optional<std::string> fromUtf16Exactly(std::string_view bytes, bool bigEndian, char32_t& fault);

// True when the bytes are well-formed UTF-8 containing at least one multi-byte sequence.
bool looksLikeUtf8(std::string_view bytes);

// A UTF-8 source literal as program text: ansi("PREÇO") is five characters long.
inline std::string ansi(std::string_view utf8Literal) { return fromUtf8(utf8Literal); }

}  // namespace qav94::text
