/*
 * Finds the first list line that begins with the typed text and highlights it.
 */
#include "dialogs/incremental_search.hpp"

#include <algorithm>

#include "text/collation.hpp"

namespace qav94::program {

bool searchMatches(std::string_view entry, std::string_view typed) {
  return !typed.empty() && text::beginsWithFolded(entry, typed);
}

void searchList(kit::ListBox& list, std::string_view typed) {
  if (typed.empty()) {
    list.setItemIndex(0);
    list.setTopIndex(0);
    list.setItemIndex(-1);
    return;
  }
  const auto& lines = list.items();
  const auto match =
      std::find_if(lines.begin(), lines.end(), [typed](const std::string& line) { return searchMatches(line, typed); });
  if (match != lines.end()) list.setItemIndex(static_cast<int>(match - lines.begin()));
}

}  // namespace qav94::program
