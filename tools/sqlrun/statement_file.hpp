#pragma once
// A statement file as the engine wants it: Windows-1252 lines.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qav94::tools {

// The file's text split into lines. UTF-8 text (told by its multi-byte sequences, or a byte-order
// mark) is converted to Windows-1252; anything else is taken as Windows-1252 already. Lines may
// end in CR LF or LF; a last line without an end counts.
std::vector<std::string> statementLines(std::string_view fileBytes);

// The bytes of a file, or a std::runtime_error naming it.
std::string readWholeFile(const std::filesystem::path& file);

}  // namespace qav94::tools
