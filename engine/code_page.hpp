#pragma once
// The code pages a dBase table can be written in, named by its language-driver byte or by a .cpg
// file beside it; and the map from each single-byte one to Windows-1252, the program's own text.

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/encoding.hpp"

namespace qav94::engine {

// Western code pages only: those whose letters Windows-1252 holds. UTF-8 tables are converted as
// they are read. One row each in code_page.cpp, in this order.
enum class CodePage { WindowsAnsi, Dos437, Dos850, Dos860, Dos863, Dos865, Utf8 };

// The code page of a language-driver byte; nothing for a code page the engine cannot read.
// 0x00 (no driver written) is taken as Windows ANSI, what the survey tables use. A .cpg file
// that names a code page is the more specific statement and wins over the byte.
std::optional<CodePage> codePageOfLanguageDriver(std::uint8_t driver);

// Whether a .cpg file's text is empty or only blanks and line ends (a UTF-8 byte-order mark
// aside): such a file names no code page, and the table reads as if it had none beside it.
bool namesNoCodePage(std::string_view cpgText);

// The code page a .cpg file names ("CP850", "1252", "UTF-8", "ISO-8859-1", ...: case, blanks,
// "-" and "_" aside); nothing for a name the engine cannot read.
std::optional<CodePage> codePageOfName(std::string_view cpgText);

// For each byte of the code page, the Windows-1252 byte of the same character ('?' when
// Windows-1252 has none, as for the DOS box-drawing characters). A UTF-8 table's text is already
// Windows-1252 once read: its map is the identity.
using text::ByteMap;
const ByteMap& toAnsiMap(CodePage codePage);

// The character a byte of a single-byte code page stands for (Unicode).
char32_t codePointOf(CodePage codePage, unsigned char byte);

// Whether a byte of the code page stands for a character Windows-1252 has no byte for (its map
// gives '?' for a byte other than '?').
inline bool losesLetter(const ByteMap& toAnsi, unsigned char byte) { return toAnsi[byte] == '?' && byte != '?'; }

}  // namespace qav94::engine
