/*
 * Spells out the survey tables' columns, first as names and then as field specifications built
 * from those names, so both keep one order.
 */
#include "request/survey_layout.hpp"

namespace qav94::request::survey {

std::vector<std::string> columnNames() {
  std::vector<std::string> names(kIdentificationColumns.begin(), kIdentificationColumns.end());
  names.reserve(kColumnCount);
  for (const std::string_view code : kProductCodes)
    for (const std::string_view tag : kMeasureTags) names.push_back(std::string(tag) + std::string(code));
  return names;
}

std::vector<engine::FieldSpec> tableFields() {
  std::vector<engine::FieldSpec> fields = {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}};
  const std::vector<std::string> names = columnNames();
  // Starts past the three identification fields listed above; the other 248 names, 62 times 4, are
  // measures.
  for (std::size_t i = kIdentificationColumns.size(); i < names.size(); ++i) fields.push_back({names[i], 'N', 15, 2});
  return fields;
}

}  // namespace qav94::request::survey
