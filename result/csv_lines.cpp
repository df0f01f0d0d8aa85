#include "result/csv_lines.hpp"

#include "engine/delimited_lines.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

namespace {
constexpr std::string_view kCsvLineEnd = "\r\n";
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

void makeCsvLines(const engine::Query& query, std::size_t first, std::size_t last, CsvLines& lines) {
  lines.engineText.clear();
  query.appendCommaSeparatedLines(first, last, lines.engineText, kCsvLineEnd);
  // The separator, the quotes and the line ends are ASCII: a block quoted in the engine's text
  // (Windows-1252) is quoted the same in UTF-8.
  lines.utf8.clear();
  text::appendAsUtf8(lines.engineText, lines.utf8);
}

}  // namespace qav94::program
