#pragma once
// The texts of the printed report: the label and the value of a result column, the rule
// between records and the closing lines.

#include <string>
#include <string_view>
#include <vector>

#include "request/catalogue.hpp"

namespace qav94::program {

// 84 underscores.
std::string reportRule();

// The left half of a line: the identification columns by name; a measure column by the first
// 39 characters of its heading line followed by its unit ("MIL CR$ REAIS" for prices).
std::string reportLabel(request::ColumnKind kind, std::string_view headingLine, std::string_view columnName);

// The right half: a price or measure rounded to a whole number with the thousands separator,
// right-aligned in 27 characters; the code as "12 / 0040"; a state or a name as it is.
std::string reportValue(request::ColumnKind kind, std::string_view columnName, std::string_view fieldText,
                        char thousandsSeparator);

// A number's text (the engine's plain form) rounded half away from zero to a whole number,
// grouped by three with the separator; a text that is no number comes back as it is, and so
// does an empty one (a value not surveyed is no zero).
std::string wholeNumberText(std::string_view number, char thousandsSeparator);

// "FONTE - ZEMA," and the publisher's credit, ", SAFRALIS".
std::string reportSourceLine();

// The rule, the source line, the legend of the crop-type marks and the abbreviations, in order.
std::vector<std::string> reportClosingLines();

}  // namespace qav94::program
