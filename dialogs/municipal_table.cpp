/*
 * Opens the municipal table and builds and splits the "name-UF" rows of the grid.
 */
#include "dialogs/municipal_table.hpp"

#include "request/lines.hpp"

namespace qav94::program {

void openMunicipalTable(request::Table& table) {
  table.setTableName("qav941.dbf");
  table.setIndexName("CODNOME");
  table.setDatabaseName(request::currentDirectory());
  table.open();
  table.first();
}

bool isTotalCode(std::string_view code) { return request::columns(code, 3, 4) == "0000"; }

std::string municipalityRow(std::string_view name, std::string_view uf) {
  return std::string(name) + "-" + std::string(uf);
}

// Cuts at the last dash: "EMBU-GUACU-SP" gives "EMBU-GUACU" here and "SP" in rowAbbreviation. A
// row without a dash is all name and has an empty abbreviation.
std::string_view rowName(std::string_view row) {
  const std::size_t dash = row.rfind('-');
  return dash == std::string_view::npos ? row : row.substr(0, dash);
}

std::string_view rowAbbreviation(std::string_view row) {
  const std::size_t dash = row.rfind('-');
  return dash == std::string_view::npos ? std::string_view() : row.substr(dash + 1, 2);
}

}  // namespace qav94::program
