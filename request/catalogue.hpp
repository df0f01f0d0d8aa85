#pragma once
// The column catalogue (Fprod.ListBox3): the 251 table columns in table order, built from the
// product table; and IndiceCatalogo, which maps each result column to its catalogue index.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "request/survey_layout.hpp"

namespace qav94::request {

// One entry per column of the survey tables.
inline constexpr std::size_t kCatalogueSize = survey::kColumnCount;
static_assert(kCatalogueSize == 251, "the saved layout and IndiceCatalogo are made for the 251 columns");
// "No result column". It is also the catalogue index of AP309 (the 25th product's area planted).
inline constexpr std::uint8_t kNoCatalogueIndex = 99;

using CatalogueIndexes = std::array<std::uint8_t, kCatalogueSize>;

// UF, COD_ITEM, NOME_ITEM, then AP, AC, QT and PR followed by the code of each product line, in
// the order of the lines.
std::vector<std::string> columnCatalogue(const std::vector<std::string>& productLines);

// 99 everywhere, then for each result column the index of the catalogue entry equal to its name.
// A column the catalogue lacks (all of them, while the catalogue is empty) keeps 99.
CatalogueIndexes catalogueIndexes(const std::vector<std::string>& columnNames,
                                  const std::vector<std::string>& catalogue);

// The entries of the result's columns. Below the column count a 99 is AP309; only the entries
// from the column count on mean "no column", so readers take no entry beyond it.
std::span<const std::uint8_t> resultCatalogueIndexes(const CatalogueIndexes& indexes, std::size_t columnCount);

enum class ColumnKind { State, Code, Name, Measure };

// What a result column holds, by its catalogue index: 0 UF, 1 COD_ITEM, 2 NOME_ITEM, else a measure.
ColumnKind columnKind(std::uint8_t catalogueIndex);

}  // namespace qav94::request
