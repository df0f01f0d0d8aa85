#pragma once
// The criteria of a request, two parallel lists of FCRITERIO: the display lines the user sees
// (ListBox1) and the fragments the WHERE clause joins (ListBox4). Each is built from the chosen
// product-variable line, the comparison operator and the 15-character value text; every
// criterion after the first begins with "AND ".

#include <cstddef>
#include <string>
#include <string_view>

namespace qav94::request {

// Columns 1-35 of the variable line, " ", operator, " ", value text.
std::string criterionDisplayLine(std::size_t position, std::string_view variableLine, std::string_view comparison,
                                 std::string_view valueText);

// The column name of the variable line, " ", operator, " ", value text: QT504 > 1000 and eleven blanks.
std::string criterionFragment(std::size_t position, std::string_view variableLine, std::string_view comparison,
                              std::string_view valueText);

}  // namespace qav94::request
