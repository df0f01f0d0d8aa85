#include "engine/row_order.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "engine/decimal_number.hpp"
#include "engine/field_text.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

// A key orders as the answer shows its value. Text is the stored bytes where they are the text
// shown, else the decoded text held in `shown`; a number's digits view the stored bytes or `shown`.
struct SortKey {
  std::string_view text;  // character-like fields
  DecimalNumber number;   // numeric fields
  bool blank = false;     // an empty or null number
  std::string shown;
};

// Keys are filled in place, never moved afterwards: their views may point into their own text.
void readKey(const DbfFile& table, std::size_t record, std::size_t field, SortKey& key) {
  const Field& f = table.fields()[field];
  const std::string_view bytes = table.fieldBytes(record, field);
  const bool null = table.isNull(table.record(record), f);
  if (!isNumeric(f)) {
    if (null) return;
    if (f.kind->showsStoredBytes) {
      key.text = bytes;
      return;
    }
    if (!f.kind->appendText(bytes, table.toAnsi(), key.shown)) table.throwInvalidValue(record, field);
    key.text = key.shown;
    return;
  }
  if (null) {
    key.blank = true;
    return;
  }
  switch (readNumber(*f.kind, bytes, key.shown, key.number)) {
    case DecimalParse::Number:
      return;
    case DecimalParse::Blank:
      key.blank = true;
      return;
    case DecimalParse::Invalid:
      table.throwInvalidValue(record, field);
  }
}

int compareKeys(const SortKey& a, const SortKey& b, bool numeric, const ByteMap& map) {
  if (!numeric) return compareText(a.text, map, b.text, map);
  if (a.blank || b.blank) return a.blank == b.blank ? 0 : (a.blank ? -1 : 1);
  return compareDecimal(a.number, b.number);
}

}  // namespace

void sortRows(const DbfFile& table, const std::vector<SortColumn>& columns, std::vector<std::uint32_t>& rows) {
  if (columns.empty() || rows.size() < 2) return;
  const std::size_t width = columns.size();
  std::vector<bool> numeric(width);
  std::vector<const ByteMap*> maps(width);
  for (std::size_t c = 0; c < width; ++c) {
    const Field& field = table.fields()[columns[c].field];
    numeric[c] = isNumeric(field);
    // Decoded text is Windows-1252 already; an empty (null) text reads the same through any map.
    maps[c] = field.kind->showsStoredBytes ? &table.toAnsi() : &toAnsiMap(CodePage::WindowsAnsi);
  }

  std::vector<SortKey> keys(rows.size() * width);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < width; ++c) readKey(table, rows[r], columns[c].field, keys[r * width + c]);

  std::vector<std::uint32_t> positions(rows.size());
  std::iota(positions.begin(), positions.end(), 0u);
  std::stable_sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
    for (std::size_t c = 0; c < width; ++c) {
      const int order = compareKeys(keys[a * width + c], keys[b * width + c], numeric[c], *maps[c]);
      if (order != 0) return columns[c].descending ? order > 0 : order < 0;
    }
    return false;
  });

  std::vector<std::uint32_t> sorted(rows.size());
  for (std::size_t i = 0; i < positions.size(); ++i) sorted[i] = rows[positions[i]];
  rows = std::move(sorted);
}

}  // namespace qav94::engine
