#include "engine/text_order.hpp"

#include <cstdint>
#include <cstring>

#include "text/collation.hpp"

namespace qav94::engine {

// Character fields are left-aligned: a name is mostly trailing blanks, skipped eight at a time.
std::string_view trimTrailingPads(std::string_view text) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
  while (text.size() >= 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + text.size() - 8, 8);
    if (eight != kEightBlanks) break;
    text.remove_suffix(8);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

int compareText(std::string_view a, const ByteMap& mapA, std::string_view b, const ByteMap& mapB) {
  a = trimTrailingPads(a);
  b = trimTrailingPads(b);
  return text::collate(a, mapA, b, mapB);
}

}  // namespace qav94::engine
