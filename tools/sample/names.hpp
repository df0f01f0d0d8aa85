#pragma once
// Invented municipality names in the Brazilian manner, so that the country-scale tables carry the
// traits real names have: many repeat across states, many have accented letters, some a "-".

#include <string>
#include <vector>

#include "tools/sample/random.hpp"

namespace qav94::tools {

// `count` distinct names in Windows-1252, each at most 35 characters (the width of NOME_ITEM).
std::vector<std::string> inventMunicipalityNames(std::size_t count, Random& random);

}  // namespace qav94::tools
