#include "engine/fixed_width_lines.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/line_fields.hpp"

namespace qav94::engine {
namespace {

// A field as the loop over the rows needs it, resolved once per call.
struct Column {
  LineField source;
  std::size_t width;
  FieldFill fill;
  // What the field with its blank may take: the text of a shortcut is never longer than its
  // bytes; a decoded one longer than the width makes room for itself.
  std::size_t room;
};

// Room past the last field for the stores below that run over the end of what they write.
constexpr std::size_t kSlack = 8;

// n bytes of c in stores of eight: up to seven bytes past them are written too, which the next
// field's bytes or the slack take. A field's fill is a few bytes: no call for it.
void fillBytes(char* to, std::size_t n, char c) {
  const std::uint64_t eight = 0x0101010101010101u * static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < n; i += 8) std::memcpy(to + i, &eight, 8);
}

// Where a field's text of `length` bytes goes from `to`, once its fill and its blank are
// written; the field takes max(width, length) + 1 bytes.
char* placeText(char* to, const Column& column, std::size_t length) {
  const std::size_t missing = length < column.width ? column.width - length : 0;
  if (column.fill == FieldFill::LeftZeros) {
    // The zeros first: the blank and the text overwrite what their stores ran over.
    fillBytes(to, missing, '0');
    to[missing + length] = ' ';
    return to + missing;
  }
  // The blanks after the text are written first: the text overwrites what the stores ran over.
  fillBytes(to + length, missing + 1, ' ');
  return to;
}

std::size_t fieldLength(const Column& column, std::size_t length) { return std::max(column.width, length) + 1; }

std::vector<Column> resolveColumns(const DbfFile& table, std::span<const std::size_t> fields,
                                   std::span<const FixedWidthField> layout) {
  std::vector<Column> columns;
  columns.reserve(fields.size());
  for (std::size_t j = 0; j < fields.size(); ++j) {
    const LineField source = lineField(table, fields[j]);
    const std::size_t textRoom = source.shortcut == TextShortcut::None ? 0 : source.length;
    columns.push_back({source, layout[j].width, layout[j].fill, std::max(layout[j].width, textRoom) + 1});
  }
  return columns;
}

}  // namespace

void appendFixedWidthLines(const DbfFile& table, std::span<const std::uint32_t> records,
                           std::span<const std::size_t> fields, std::span<const FixedWidthField> layout,
                           std::string_view lineEnd, std::string& out) {
  const std::vector<Column> columns = resolveColumns(table, fields, layout);
  std::size_t lineRoom = lineEnd.size();
  for (const Column& column : columns) lineRoom += column.room;
  std::string decoded;
  const ByteMap& toAnsi = table.toAnsi();
  appendLines(out, [&](std::size_t at) {
    // What is left past `at` always holds the rest at their room, plus the slack.
    out.resize(at + records.size() * lineRoom + kSlack);
    for (const std::uint32_t index : records) {
      const std::string_view record = table.record(index);
      for (const Column& column : columns) {
        const std::string_view text = lineText(table, index, record, column.source, decoded);
        const std::size_t length = text.size();
        if (fieldLength(column, length) > column.room)
          out.resize(out.size() + fieldLength(column, length) - column.room);
        writeLineText(text, column.source, toAnsi, placeText(out.data() + at, column, length));
        at += fieldLength(column, length);
      }
      copyBytes(out.data() + at, lineEnd.data(), lineEnd.size());
      at += lineEnd.size();
    }
    return at;
  });
}

}  // namespace qav94::engine
