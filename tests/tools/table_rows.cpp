/*
 * Reads a dBase table through the engine into plain strings, and turns numeric field texts into
 * integer hundredths so amounts compare exactly. Column names and the cells of each row are stored
 * in the same field order, so the position looked up for a name indexes any row.
 */
#include "tests/tools/table_rows.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/dbf_file.hpp"

namespace qav94::tools::testing {

std::size_t TableRows::column(std::string_view name) const {
  const auto found = std::find(columns.begin(), columns.end(), name);
  if (found == columns.end()) throw std::out_of_range("no column " + std::string(name));
  return static_cast<std::size_t>(found - columns.begin());
}

TableRows readTableRows(const std::filesystem::path& file) {
  const engine::DbfFile table = engine::DbfFile::open(file);
  TableRows result;
  for (const engine::Field& field : table.fields()) result.columns.push_back(field.name);
  for (std::size_t record = 0; record < table.recordCount(); ++record) {
    std::vector<std::string>& row = result.rows.emplace_back();
    for (std::size_t field = 0; field < result.columns.size(); ++field) row.push_back(table.fieldText(record, field));
  }
  return result;
}

// "-1234.5" loses its sign, splits into "1234" and "5", and gives -(1234 * 100 + 50) = -123450.
std::int64_t hundredths(std::string_view fieldText) {
  if (fieldText.empty()) return 0;
  // Taken off before parsing, since the "-0" of "-0.5" would parse to plain zero.
  const bool negative = fieldText.front() == '-';
  if (negative) fieldText.remove_prefix(1);
  const std::size_t point = fieldText.find('.');
  const std::string whole(fieldText.substr(0, point));
  std::string fraction = point == std::string_view::npos ? "" : std::string(fieldText.substr(point + 1));
  if (fraction.size() > 2) throw std::invalid_argument("more than two decimals: " + std::string(fieldText));
  fraction.resize(2, '0');
  const std::int64_t value = std::stoll(whole) * 100 + std::stoll(fraction);
  return negative ? -value : value;
}

}  // namespace qav94::tools::testing
