#pragma once
// Prints an open query's answer: one line per row, its field texts separated by TAB, in UTF-8,
// then "ROWS n". A TAB, CR, LF or backslash inside a value is written as \t, \r, \n or \\, so
// a row never splits; any other control byte as \xHH, so a value cannot drive the terminal.
// Output is gathered in large chunks; an answer of thousands of rows by 251 fields must not cost
// a write per field.

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/query.hpp"

namespace qav94::tools {

// Moves the query to its first row and prints every row. A failed write is a std::runtime_error
// with a Portuguese message (Windows-1252).
void printAnswer(engine::Query& query, std::FILE* out);

// Program text (Windows-1252) as UTF-8 for the terminal, with the escapes of the answer's values:
// for messages, which name files, .cpg texts and statement text from outside.
std::string terminalText(std::string_view ansi);

}  // namespace qav94::tools
