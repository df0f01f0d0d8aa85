#pragma once
// The municipal table as the municipality list reads it directly (not through SQL): the file
// "qav941.dbf" of the current directory under its name index, and the rows the grid shows.

#include <string>
#include <string_view>

#include "request/database.hpp"

namespace qav94::program {

// Fields by position.
inline constexpr std::size_t kUfField = 0;
inline constexpr std::size_t kCodeField = 1;
inline constexpr std::size_t kNameField = 2;

// Opens the table under the "CODNOME" index, on its first record.
void openMunicipalTable(request::Table& table);

// A state's or the country's total: characters 3-6 of COD_ITEM are "0000".
bool isTotalCode(std::string_view code);

// A grid row: NOME_ITEM + "-" + UF. The last "-" parts it again, since a name may hold one.
std::string municipalityRow(std::string_view name, std::string_view uf);
std::string_view rowName(std::string_view row);
// The (at most) two characters after the last "-".
std::string_view rowAbbreviation(std::string_view row);

}  // namespace qav94::program
