/*
 * Capitalises a-z by plain byte ranges, independent of locale, keeping the text's length.
 */
#include "dialogs/search_key.hpp"

namespace qav94::program {

std::string searchKey(std::string_view typed) {
  std::string key(typed);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

}  // namespace qav94::program
