#include "result/csv_lines.hpp"

#include <algorithm>

#include "engine/delimited_lines.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

namespace {
constexpr std::string_view kCsvLineEnd = "\r\n";

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The engine's text (Windows-1252) in UTF-8: ASCII, most of an answer, is the same in both and
// goes in runs; only the letters between the runs are converted. The separator, the quotes and
// the line ends are ASCII, so a block quoted before the conversion is quoted the same after.
std::string utf8Of(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 16);
  auto at = ansi.begin();
  while (at != ansi.end()) {
    const auto letters = std::find_if_not(at, ansi.end(), isAscii);
    out.append(at, letters);
    at = std::find_if(letters, ansi.end(), isAscii);
    out += text::toUtf8(std::string_view(letters, at));
  }
  return out;
}

}  // namespace

void appendCsvField(std::string_view utf8, std::string& out) { engine::appendDelimitedField(utf8, ',', out); }

std::string csvHeaderLine(const engine::Query& query) {
  std::string line;
  for (std::size_t j = 0; j < query.fieldCount(); ++j) {
    if (j > 0) line += ',';
    appendCsvField(text::toUtf8(query.fieldName(j)), line);
  }
  return line += kCsvLineEnd;
}

std::string csvLines(const engine::Query& query, std::size_t first, std::size_t last) {
  std::string lines;
  query.appendCommaSeparatedLines(first, last, lines, kCsvLineEnd);
  return utf8Of(lines);
}

}  // namespace qav94::program
