#pragma once
// Incremental search: the typed text is compared with the beginning of each entry from the
// first, accents and case ignored as in the program's order of names, so "sao" finds "SÃO ...".

#include <string_view>

#include "kit/list_box.hpp"

namespace qav94::program {

// Whether the entry begins with the typed text; an empty text begins nothing.
bool searchMatches(std::string_view entry, std::string_view typed);

// The first line the text begins is highlighted; no match leaves the highlight as it was. An
// empty text scrolls the list to its top and leaves nothing highlighted.
void searchList(kit::ListBox& list, std::string_view typed);

}  // namespace qav94::program
