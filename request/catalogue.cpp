/*
 * Derives the column names from the product lines, then finds each result column in that list by
 * name and stores its position as one byte. The index array has a fixed length, so
 * resultCatalogueIndexes cuts it to the real column count before columnKind interprets the
 * entries.
 */
#include "request/catalogue.hpp"

#include <algorithm>

#include "request/lines.hpp"
#include "request/survey_layout.hpp"

namespace qav94::request {

std::vector<std::string> columnCatalogue(const std::vector<std::string>& productLines) {
  std::vector<std::string> catalogue(survey::kIdentificationColumns.begin(), survey::kIdentificationColumns.end());
  for (const std::string& product : productLines) {
    // A product's measures stay together: with four tags, product p counted from 0 starts at 3 +
    // 4p, so the 25th starts at 99.
    for (const std::string_view tag : survey::kMeasureTags)
      catalogue.push_back(std::string(tag) + productCode(product));
  }
  return catalogue;
}

CatalogueIndexes catalogueIndexes(const std::vector<std::string>& columnNames,
                                  const std::vector<std::string>& catalogue) {
  CatalogueIndexes indexes;
  indexes.fill(kNoCatalogueIndex);
  // Entries are single bytes for the first 251 columns and catalogue names: a longer list has
  // no entry to hold the rest.
  const std::size_t columns = std::min(columnNames.size(), kCatalogueSize);
  const std::size_t names = std::min(catalogue.size(), kCatalogueSize);
  for (std::size_t t = 0; t < columns; ++t) {
    for (std::size_t c = 0; c < names; ++c) {
      // The scan goes on after a match, so of two equal catalogue names the later one wins.
      if (columnNames[t] == catalogue[c]) indexes[t] = static_cast<std::uint8_t>(c);
    }
  }
  return indexes;
}

std::span<const std::uint8_t> resultCatalogueIndexes(const CatalogueIndexes& indexes, std::size_t columnCount) {
  // The span points into the caller's array, which must outlive it. The min keeps first() within
  // the array.
  return std::span<const std::uint8_t>(indexes).first(std::min(columnCount, indexes.size()));
}

ColumnKind columnKind(std::uint8_t catalogueIndex) {
  switch (catalogueIndex) {
    case 0:
      return ColumnKind::State;
    case 1:
      return ColumnKind::Code;
    case 2:
      return ColumnKind::Name;
    default:
      return ColumnKind::Measure;
  }
}

}  // namespace qav94::request
