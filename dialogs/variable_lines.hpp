#pragma once
// The seven variable lines (a label filled to column 51, the column tag from column 52) and
// their descriptions, in the order of the variables dialog.

#include <string>
#include <vector>

namespace qav94::program {

std::vector<std::string> variableLines();
std::vector<std::string> variableDescriptions();

}  // namespace qav94::program
