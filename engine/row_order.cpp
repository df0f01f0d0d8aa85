#include "engine/row_order.hpp"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/decimal_number.hpp"
#include "engine/field_text.hpp"
#include "engine/text_order.hpp"

namespace qav94::engine {
namespace {

struct SortKey {
  std::string_view text;  // character-like fields
  DecimalNumber number;   // numeric fields
  bool blank = false;     // an empty number
};

SortKey readKey(const DbfFile& table, std::size_t record, std::size_t field) {
  SortKey key;
  const std::string_view bytes = table.fieldBytes(record, field);
  if (!isNumeric(table.fields()[field].type)) {
    key.text = bytes;
    return key;
  }
  switch (parseDecimal(bytes, key.number)) {
    case DecimalParse::Number: return key;
    case DecimalParse::Blank: key.blank = true; return key;
    case DecimalParse::Invalid: break;
  }
  if (!isBlankNumber(bytes)) table.throwInvalidValue(record, field);
  key.blank = true;
  return key;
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
  for (std::size_t c = 0; c < width; ++c) numeric[c] = isNumeric(table.fields()[columns[c].field].type);

  std::vector<SortKey> keys(rows.size() * width);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < width; ++c) keys[r * width + c] = readKey(table, rows[r], columns[c].field);

  std::vector<std::uint32_t> positions(rows.size());
  std::iota(positions.begin(), positions.end(), 0u);
  const ByteMap& map = table.toAnsi();
  std::stable_sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
    for (std::size_t c = 0; c < width; ++c) {
      const int order = compareKeys(keys[a * width + c], keys[b * width + c], numeric[c], map);
      if (order != 0) return columns[c].descending ? order > 0 : order < 0;
    }
    return false;
  });

  std::vector<std::uint32_t> sorted(rows.size());
  for (std::size_t i = 0; i < positions.size(); ++i) sorted[i] = rows[positions[i]];
  rows = std::move(sorted);
}

}  // namespace qav94::engine
