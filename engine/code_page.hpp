#pragma once
// The code pages a dBase header can name through its language-driver byte, and the map from each
// to Windows-1252, the program's own text.

#include <array>
#include <cstdint>
#include <optional>

namespace qav94::engine {

enum class CodePage { WindowsAnsi, Dos437, Dos850 };

// The code page of a language-driver byte; nothing for a code page the engine cannot read.
// 0x00 (no driver written) is taken as Windows ANSI, what the survey tables use.
std::optional<CodePage> codePageOfLanguageDriver(std::uint8_t driver);

// For each byte of the code page, the Windows-1252 byte of the same character ('?' when
// Windows-1252 has none, as for the DOS box-drawing characters).
using ByteMap = std::array<unsigned char, 256>;
const ByteMap& toAnsiMap(CodePage codePage);

}  // namespace qav94::engine
