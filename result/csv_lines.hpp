#pragma once
// The answer as CSV for other tools: UTF-8 without a byte-order mark, comma-separated, a "."
// decimal point, CR LF line ends; a field quoted only where it holds a comma, a quote or a line
// end, its quotes doubled. Values as the engine answers them: no padding, no thousands separator.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/query.hpp"

namespace qav94::program {

// The header line: the answer's column names, so a program can address the columns.
std::string csvHeaderLine(const engine::Query& query);

// A block of CSV lines: the engine's text and its UTF-8, kept from block to block so that their
// buffers are reused.
struct CsvLines {
  std::string engineText;
  std::string utf8;
};

// Rows [first, last) of the answer, every column, into lines.utf8, whatever the cursor (several
// blocks may be made at once on other threads while nothing changes the query).
void makeCsvLines(const engine::Query& query, std::size_t first, std::size_t last, CsvLines& lines);

// One field's UTF-8 text appended as CSV, quoted when it must be.
void appendCsvField(std::string_view utf8, std::string& out);

}  // namespace qav94::program
