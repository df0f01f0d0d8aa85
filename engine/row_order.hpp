#pragma once
// Orders records by columns, each ascending or descending. Keys are read from the record bytes
// once, before sorting. The sort is stable: records with equal keys keep their table order.
// Texts order as text_order.hpp says, numbers by value, and an empty number before any number.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/dbf_file.hpp"

namespace qav94::engine {

struct SortColumn {
  std::size_t field;
  bool descending = false;
};

// rows holds record indexes of the table.
void sortRows(const DbfFile& table, const std::vector<SortColumn>& columns, std::vector<std::uint32_t>& rows);

}  // namespace qav94::engine
