#pragma once
// The geographic items of the sample tables: states and their municipalities, names in
// Windows-1252.

#include <string>
#include <string_view>
#include <vector>

namespace qav94::tools {

struct Municipality {
  int code;          // six digits: state code, then the municipality's four
  std::string name;  // Windows-1252
};

struct State {
  int code;          // two-digit state code, 11 to 53
  std::string uf;    // abbreviation
  std::string name;  // Windows-1252
  std::vector<Municipality> municipalities;
};

// Acre with its municipalities as listed in the reference file (COD_ITEM and NOME_ITEM columns,
// tab-separated, UTF-8, a heading line first).
State acreFromTable(std::string_view tsv);

// The 27 states with invented municipality names in roughly their number of 1994 (Acre from its
// reference file); the same every time.
std::vector<State> countryStates(std::string_view acreTsv);

}  // namespace qav94::tools
