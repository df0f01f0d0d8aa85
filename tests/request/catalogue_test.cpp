/*
 * Turns result column names into positions in the catalogue of table columns, and positions into
 * column kinds, and checks both ways against the survey's own layout. The catalogue is built from
 * product lines, names are looked up in it, and the entries are then cut to the columns the result
 * has. That cut matters because 99 is both the mark for no column and the true position of AP309.
 */
#include "request/catalogue.hpp"

#include <gtest/gtest.h>

#include "request/survey_layout.hpp"

namespace qav94::request {
namespace {

// Product lines in the table's order; only the code at columns 55-57 matters to the catalogue.
std::vector<std::string> productLines() {
  std::vector<std::string> lines;
  for (const std::string_view code : request::survey::kProductCodes)
    lines.push_back(std::string(54, ' ') + std::string(code));
  return lines;
}

TEST(Catalogue, HoldsTheTableColumnsInTableOrder) {
  const std::vector<std::string> catalogue = columnCatalogue(productLines());
  EXPECT_EQ(catalogue, request::survey::columnNames());
  ASSERT_EQ(catalogue.size(), kCatalogueSize);
  // The one real column whose index is the "no column" mark.
  EXPECT_EQ(catalogue[kNoCatalogueIndex], "AP309");
}

TEST(Catalogue, IndexesMapResultColumnsAndLeaveTheRestAt99) {
  const std::vector<std::string> catalogue = columnCatalogue(productLines());
  const std::vector<std::string> names = {"NOME_ITEM", "AP309", "QT504", "UF", "PR317"};
  const CatalogueIndexes indexes = catalogueIndexes(names, catalogue);
  // Three identification columns come first, then four measures a product. QT504 is 3 + 4 * 6 + 2
  // = 29, AP309 is 3 + 4 * 24 = 99 and PR317 is 3 + 4 * 61 + 3 = 250.
  const std::vector<std::uint8_t> expected = {2, 99, 29, 0, 250};
  const auto entries = resultCatalogueIndexes(indexes, names.size());
  EXPECT_EQ(std::vector<std::uint8_t>(entries.begin(), entries.end()), expected);
  for (std::size_t j = names.size(); j < kCatalogueSize; ++j) EXPECT_EQ(indexes[j], kNoCatalogueIndex) << j;

  const std::vector<ColumnKind> kinds = {ColumnKind::Name, ColumnKind::Measure, ColumnKind::Measure, ColumnKind::State,
                                         ColumnKind::Measure};
  // Entry 99 must count as a measure here, since it belongs to a column the result really has.
  for (std::size_t j = 0; j < names.size(); ++j) EXPECT_EQ(columnKind(entries[j]), kinds[j]) << names[j];
  EXPECT_EQ(columnKind(1), ColumnKind::Code);
}

TEST(Catalogue, AnEmptyCatalogueOrAnUnknownNameMapsNothing) {
  const CatalogueIndexes none = catalogueIndexes({"UF", "COD_ITEM", "QT504"}, {});
  for (const std::uint8_t entry : none) EXPECT_EQ(entry, kNoCatalogueIndex);
  EXPECT_EQ(catalogueIndexes({"XX999"}, columnCatalogue(productLines()))[0], kNoCatalogueIndex);
}

TEST(Catalogue, ColumnsBeyondTheTableHaveNoEntry) {
  const std::vector<std::string> catalogue = columnCatalogue(productLines());
  std::vector<std::string> names = catalogue;
  // One name more than the fixed array can hold. The last real column keeps its entry, and the
  // result's entries stop at kCatalogueSize although names.size() is larger.
  names.push_back("UF");
  const CatalogueIndexes indexes = catalogueIndexes(names, catalogue);
  EXPECT_EQ(indexes[250], 250);
  EXPECT_EQ(resultCatalogueIndexes(indexes, names.size()).size(), kCatalogueSize);
}

}  // namespace
}  // namespace qav94::request
