#pragma once
// The product table of the survey: 62 lines, the name with its crop-type mark "(1)" (temporary)
// or "(2)" (permanent) blank-filled to column 54, the code in columns 55-57, and whatever
// followed the code in the original table.

#include <string>
#include <vector>

namespace qav94::program {

// In table order.
std::vector<std::string> productLines();

}  // namespace qav94::program
