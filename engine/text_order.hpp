#pragma once
// How character values compare. Trailing blanks (and NUL padding) never count, so "AC" equals
// "AC   " and " " equals an empty field. Otherwise the order is the program's one order of names
// (text/collation.hpp: accents and case folded, "MÂNCIO" before "MANOEL", ties by bytes), so an
// ORDER BY agrees with a sorted list box. Each side is read through its code page's map to
// Windows-1252.

#include <string_view>

#include "engine/code_page.hpp"

namespace qav94::engine {

std::string_view trimTrailingPads(std::string_view text);

// -1, 0 or 1.
int compareText(std::string_view a, const ByteMap& mapA, std::string_view b, const ByteMap& mapB);

}  // namespace qav94::engine
