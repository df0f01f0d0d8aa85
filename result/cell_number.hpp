#pragma once
// The number a result cell holds, as the engine writes it: plain digits with a "." decimal
// point, whatever the locale.

#include <optional>
#include <string_view>

namespace qav94::program {

// The value of the text between leading and trailing blanks; none when that is no number
// ("inf" and "nan" are none). A number beyond a double's range is an infinity of its sign, one
// too close to zero for it is 0.
std::optional<double> cellNumber(std::string_view text);

// Whether the chart can take the value: finite in single precision.
bool fitsSinglePrecision(double value);

}  // namespace qav94::program
