#pragma once
// The key of an incremental search: the typed text with only the letters a-z in capitals
// (accented letters stay as typed, as they always did).

#include <string>
#include <string_view>

namespace qav94::program {

std::string searchKey(std::string_view typed);

}  // namespace qav94::program
