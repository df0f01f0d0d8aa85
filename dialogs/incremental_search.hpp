#pragma once
// Incremental search: the typed text, with only the letters a-z in capitals (accented letters
// stay as typed), is compared with the beginning of each entry from the first.

#include <string>
#include <string_view>

#include "kit/list_box.hpp"

namespace qav94::program {

std::string searchKey(std::string_view typed);

// The first line the key begins is highlighted; no match leaves the highlight as it was. An
// empty text scrolls the list to its top and leaves nothing highlighted.
void searchList(kit::ListBox& list, std::string_view typed);

}  // namespace qav94::program
