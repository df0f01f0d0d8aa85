#pragma once
// Prints an open query's answer: one line per row, its field texts separated by TAB, in UTF-8,
// then "ROWS n". A TAB, CR, LF or backslash inside a value is written as \t, \r, \n or \\, so
// a row never splits; any other control byte as \xHH, so a value cannot drive the terminal. Output is gathered in large chunks; an answer of thousands of rows by 251
// fields must not cost a write per field.

#include <cstdio>

#include "engine/query.hpp"

namespace qav94::tools {

// Moves the query to its first row and prints every row. A failed write is a std::runtime_error
// with a Portuguese message (Windows-1252).
void printAnswer(engine::Query& query, std::FILE* out);

}  // namespace qav94::tools
