#include "result/csv_lines.hpp"

#include <vector>

#include "text/encoding.hpp"

namespace qav94::program {

namespace {
constexpr std::string_view kCsvLineEnd = "\r\n";
}  // namespace

void appendCsvField(std::string_view utf8, std::string& out) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += utf8;
    return;
  }
  out += '"';
  for (char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string csvHeaderLine(const engine::Query& query) {
  std::string line;
  for (std::size_t j = 0; j < query.fieldCount(); ++j) {
    if (j > 0) line += ',';
    appendCsvField(text::toUtf8(query.fieldName(j)), line);
  }
  return line += kCsvLineEnd;
}

std::string csvLines(const engine::Query& query, std::size_t first, std::size_t last) {
  const std::size_t columns = query.fieldCount();
  // A number's text is digits, a sign and a point: it goes as it is, neither converted nor quoted.
  std::vector<bool> numeric(columns);
  for (std::size_t j = 0; j < columns; ++j) numeric[j] = query.numericField(j);
  std::string out;
  std::string value;
  for (std::size_t row = first; row < last; ++row) {
    for (std::size_t j = 0; j < columns; ++j) {
      if (j > 0) out += ',';
      if (numeric[j]) {
        query.appendFieldTextAt(row, j, out);
        continue;
      }
      value.clear();
      query.appendFieldTextAt(row, j, value);
      appendCsvField(text::toUtf8(value), out);
    }
    out += kCsvLineEnd;
  }
  return out;
}

}  // namespace qav94::program
