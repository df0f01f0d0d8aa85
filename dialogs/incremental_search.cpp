#include "dialogs/incremental_search.hpp"

#include <algorithm>

namespace qav94::program {

std::string searchKey(std::string_view typed) {
  std::string key(typed);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

void searchList(kit::ListBox& list, std::string_view typed) {
  if (typed.empty()) {
    list.setItemIndex(0);
    list.setTopIndex(0);
    list.setItemIndex(-1);
    return;
  }
  const std::string key = searchKey(typed);
  const auto& lines = list.items();
  const auto match =
      std::find_if(lines.begin(), lines.end(), [&key](const std::string& line) { return line.starts_with(key); });
  if (match != lines.end()) list.setItemIndex(static_cast<int>(match - lines.begin()));
}

}  // namespace qav94::program
