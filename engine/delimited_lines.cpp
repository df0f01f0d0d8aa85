#include "engine/delimited_lines.hpp"

#include <algorithm>
#include <vector>

#include "engine/line_fields.hpp"

namespace qav94::engine {
namespace {

bool needsQuotes(std::string_view text, char separator) {
  for (const char c : text)
    if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void appendQuoted(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Makes room for n more bytes past `at`, growing out by halves so a block resizes a few times.
char* roomFor(std::string& out, std::size_t at, std::size_t n) {
  if (at + n > out.size()) out.resize(std::max(at + n, out.size() + out.size() / 2));
  return out.data() + at;
}

}  // namespace

void appendDelimitedField(std::string_view text, char separator, std::string& out) {
  if (needsQuotes(text, separator))
    appendQuoted(text, out);
  else
    out += text;
}

void appendDelimitedLines(const DbfFile& table, std::span<const std::uint32_t> records,
                          std::span<const std::size_t> fields, char separator, std::string_view lineEnd,
                          std::string& out) {
  struct Column {
    LineField source;
    bool numeric;  // a number's text is digits, a sign and a point: never quoted
  };
  std::vector<Column> columns;
  columns.reserve(fields.size());
  for (const std::size_t field : fields) {
    const LineField source = lineField(table, field);
    columns.push_back({source, source.kind->value == ValueKind::Number});
  }
  // Sized for short values (most measures are a digit or two), not for whole fields: a buffer
  // of the fields' widths would be several times the text, and the system's zeroing of its pages
  // would cost more than the text itself. It grows as it must.
  constexpr std::size_t kShortValue = 3;
  std::string decoded;
  std::string quoted;
  const ByteMap& toAnsi = table.toAnsi();
  appendLines(out, [&](std::size_t at) {
    out.resize(at + records.size() * (fields.size() * kShortValue + lineEnd.size()));
    for (const std::uint32_t index : records) {
      const std::string_view record = table.record(index);
      for (const Column& column : columns) {
        const std::string_view text = lineText(table, index, record, column.source, decoded);
        const std::size_t length = text.size();
        char* to = roomFor(out, at, length + 1);
        writeLineText(text, column.source, toAnsi, to);
        if (!column.numeric && needsQuotes(std::string_view(to, length), separator)) {
          quoted.clear();
          appendQuoted(std::string_view(to, length), quoted);
          copyBytes(roomFor(out, at, quoted.size() + 1), quoted.data(), quoted.size());
          at += quoted.size();
        } else {
          at += length;
        }
        // Every field is followed by the separator; the last one's gives way to the line end.
        out[at++] = separator;
      }
      if (!columns.empty()) --at;
      copyBytes(roomFor(out, at, lineEnd.size()), lineEnd.data(), lineEnd.size());
      at += lineEnd.size();
    }
    return at;
  });
}

}  // namespace qav94::engine
