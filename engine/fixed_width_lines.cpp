#include "engine/fixed_width_lines.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

// A field as the loop over the rows needs it, resolved once per call.
struct Column {
  std::size_t offset;  // within the held record
  std::size_t length;
  std::size_t field;  // the table field, for an error
  const FieldKind* kind;
  TextShortcut shortcut;
  const Field* nullable;  // the field when it may hold null, else nullptr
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

template <std::size_t kSize>
void copyWord(char* to, const char* from) {
  std::memcpy(to, from, kSize);
}

// n bytes copied in stores of eight, four, two or one, the last overlapping the one before;
// nothing read or written outside the n bytes.
void copyBytes(char* to, const char* from, std::size_t n) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) copyWord<8>(to + i, from + i);
    copyWord<8>(to + n - 8, from + n - 8);
  } else if (n >= 4) {
    copyWord<4>(to, from);
    copyWord<4>(to + n - 4, from + n - 4);
  } else if (n >= 2) {
    copyWord<2>(to, from);
    copyWord<2>(to + n - 2, from + n - 2);
  } else if (n == 1) {
    *to = *from;
  }
}

// The field of a text of `length` bytes from `to`: the fill and the blank around the text, which
// writeText(at) writes at `at`. The field takes max(width, length) + 1 bytes, the count returned.
template <typename WriteText>
std::size_t writeField(char* to, const Column& column, std::size_t length, const WriteText& writeText) {
  const std::size_t missing = length < column.width ? column.width - length : 0;
  if (column.fill == FieldFill::LeftZeros) {
    fillBytes(to, missing, '0');
    writeText(to + missing);
    to[missing + length] = ' ';
  } else {
    writeText(to);
    fillBytes(to + length, missing + 1, ' ');
  }
  return length + missing + 1;
}

std::size_t writeField(char* to, const Column& column, std::string_view text) {
  return writeField(to, column, text.size(), [&](char* at) { copyBytes(at, text.data(), text.size()); });
}

std::vector<Column> resolveColumns(const DbfFile& table, std::span<const std::size_t> fields,
                                   std::span<const FixedWidthField> layout) {
  std::vector<Column> columns;
  columns.reserve(fields.size());
  for (std::size_t j = 0; j < fields.size(); ++j) {
    const Field& f = table.fields().at(fields[j]);
    const TextShortcut shortcut = textShortcut(*f.kind);
    const std::size_t textRoom = shortcut == TextShortcut::None ? 0 : f.length;
    columns.push_back({f.offset, f.length, fields[j], f.kind, shortcut, f.nullBit >= 0 ? &f : nullptr, layout[j].width,
                       layout[j].fill, std::max(layout[j].width, textRoom) + 1});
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
  const std::size_t start = out.size();
  // What is left past `at` always holds the rest at their room, plus the slack.
  out.resize(start + records.size() * lineRoom + kSlack);
  std::size_t at = start;
  std::string decoded;
  const ByteMap& toAnsi = table.toAnsi();
  for (const std::uint32_t index : records) {
    const std::string_view record = table.record(index);
    for (const Column& column : columns) {
      const std::string_view bytes(record.data() + column.offset, column.length);
      if (column.nullable != nullptr && table.isNull(record, *column.nullable)) {
        at += writeField(out.data() + at, column, {});
        continue;
      }
      if (column.shortcut == TextShortcut::PlainDigits) {
        if (const std::optional<std::string_view> digits = plainDigitsText(bytes)) {
          at += writeField(out.data() + at, column, *digits);
          continue;
        }
      } else if (column.shortcut == TextShortcut::MappedBytes) {
        const std::string_view trimmed = trimTrailingPads(bytes);
        at += writeField(out.data() + at, column, trimmed.size(),
                         [&](char* to) { writeMappedText(trimmed, toAnsi, to); });
        continue;
      }
      decoded.clear();
      if (!column.kind->appendText(bytes, toAnsi, decoded)) {
        out.resize(start);
        table.throwInvalidValue(index, column.field);
      }
      const std::size_t taken = std::max(column.width, decoded.size()) + 1;
      if (taken > column.room) out.resize(out.size() + taken - column.room);
      at += writeField(out.data() + at, column, decoded);
    }
    copyBytes(out.data() + at, lineEnd.data(), lineEnd.size());
    at += lineEnd.size();
  }
  out.resize(at);
}

}  // namespace qav94::engine
