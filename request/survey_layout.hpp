#pragma once
// The column layout of the survey tables: UF, COD_ITEM, NOME_ITEM, then for each of the 62
// products in table order its four measures (area planted, area harvested, quantity, price).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dbf_writer.hpp"

namespace qav94::request::survey {

// Product codes in the order of the product table.
inline constexpr std::array<std::string_view, 62> kProductCodes = {
    "401", "701", "301", "501", "502", "503", "504", "505", "302", "402", "506", "507", "303", "304", "305", "508",
    "403", "306", "509", "510", "511", "307", "404", "308", "309", "512", "513", "614", "405", "615", "406", "310",
    "616", "407", "408", "617", "409", "618", "410", "619", "620", "411", "412", "413", "702", "703", "621", "311",
    "312", "414", "415", "313", "622", "314", "623", "624", "416", "625", "626", "315", "316", "317"};

// Measure tags in column order within a product.
inline constexpr std::array<std::string_view, 4> kMeasureTags = {"AP", "AC", "QT", "PR"};

inline constexpr std::array<std::string_view, 3> kIdentificationColumns = {"UF", "COD_ITEM", "NOME_ITEM"};

inline constexpr std::size_t kColumnCount = kIdentificationColumns.size() +
                                            kProductCodes.size() * kMeasureTags.size();  // 251

// The 251 column names in table order: UF, COD_ITEM, NOME_ITEM, AP401, AC401, QT401, PR401, ...
std::vector<std::string> columnNames();

// The fields of a survey table: UF C2, COD_ITEM N6, NOME_ITEM C35, every measure N15 with 2 decimals.
std::vector<engine::FieldSpec> tableFields();

}  // namespace qav94::request::survey
