#pragma once
// The number a result cell holds, as the engine writes it: plain digits with a "." decimal
// point, whatever the locale.

#include <optional>
#include <string_view>

namespace qav94::program {

// The value of the text between leading and trailing blanks; none when that is no number, or
// one a chart cannot take (not finite in single precision).
std::optional<double> cellNumber(std::string_view text);

}  // namespace qav94::program
