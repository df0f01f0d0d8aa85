#pragma once
// The geographic part of a request, two parallel lists of FNIVEL: the item lines the user sees
// (ListBox2) and the conditions the query uses (ListBox1). Built here from a state line of the
// state list or a municipality record, and read back by their fixed texts at fixed columns.

#include <string>
#include <string_view>

namespace qav94::request {

// The geographic lists hold at most this many pairs.
inline constexpr int kMaxGeographicItems = 30;

// A state line: the name from column 1, the six-digit state code in columns 38-43.
std::string stateCode(std::string_view stateLine);

// Ends every all-municipalities condition: a row of blank UF is no municipality.
inline constexpr std::string_view kUfGuard = " AND UF <> \" \"";

// "TOTAL DA UF " + the state line (the state name from column 13), and "COD_ITEM=" + its code.
std::string stateTotalItem(std::string_view stateLine);
std::string stateTotalCondition(std::string_view stateLine);

// "TODOS OS MUNICÍPIOS DA UF " + the state line (the name from column 27), and the range of its
// municipality codes: COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> " " for Acre.
std::string allMunicipalitiesItem(std::string_view stateLine);
std::string allMunicipalitiesCondition(std::string_view stateLine);
// The code above a state's municipality codes (130000 for Acre), as decimal text.
std::string municipalityCodeLimit(std::string_view stateLine);

// "MUNICÍPIO " + NOME_ITEM + "-" + UF (the name from column 11), and "COD_ITEM=" + the record's
// COD_ITEM (the code in columns 10-15).
std::string municipalityItem(std::string_view name, std::string_view uf);
std::string municipalityCondition(std::string_view code);

enum class ItemKind { StateTotal, AllMunicipalities, Municipality, BrazilTotal, Other };

// Told by the fixed text an item line begins with; "BRASIL" is the country total.
ItemKind itemKind(std::string_view itemLine);

// What follows the fixed text of an item line: the state line of a state item, "name-UF" of a
// municipality item; the whole line for any other kind.
std::string_view itemSubject(std::string_view itemLine);

// The code a "COD_ITEM=" or "COD_ITEM>" condition names: columns 10-15.
std::string conditionCode(std::string_view condition);

}  // namespace qav94::request
