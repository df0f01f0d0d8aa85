#pragma once
// How character values compare. Trailing blanks (and NUL padding) never count, so "AC" equals
// "AC   " and " " equals an empty field. Order is alphabetical with accents ignored ("MÂNCIO"
// before "MANOEL"), ties broken by byte order so that only equal texts compare equal. Each side
// is read through its code page's map to Windows-1252.

#include <string_view>

#include "engine/code_page.hpp"

namespace qav94::engine {

std::string_view trimTrailingPads(std::string_view text);

// -1, 0 or 1.
int compareText(std::string_view a, const ByteMap& mapA, std::string_view b, const ByteMap& mapB);

}  // namespace qav94::engine
