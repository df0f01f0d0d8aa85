#pragma once
// A statement file as the engine wants it: Windows-1252 lines.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qav94::tools {

// The file's text split into lines. UTF-8 text (told by its multi-byte sequences, or a byte-order
// mark) and UTF-16 text (told by its byte-order mark) are converted to Windows-1252; anything
// else is taken as Windows-1252 already. Lines may end in CR LF, LF or CR alone; a last line
// without an end counts. UTF-16 that is not well-formed is a std::runtime_error.
std::vector<std::string> statementLines(std::string_view fileBytes);

// The program's statements are a few kilobytes (251 columns, 30 municipalities, 21 ordering
// columns stay under 10 KB): a statement file of more is no statement of its kind.
inline constexpr std::size_t kLargestStatementFile = std::size_t{1} << 20;

// The bytes of a regular file of at most kLargestStatementFile bytes, or a std::runtime_error
// naming it (a FIFO, a device or a folder are refused without being read). Messages are
// Portuguese, in Windows-1252, like the engine's.
std::string readWholeFile(const std::filesystem::path& file);

}  // namespace qav94::tools
