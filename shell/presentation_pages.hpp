#pragma once
// The two pages of the presentation window, line for line.

#include <string>
#include <vector>

namespace qav94::program {

std::vector<std::string> presentationPage1();
std::vector<std::string> presentationPage2();

}  // namespace qav94::program
