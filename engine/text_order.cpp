#include "engine/text_order.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

struct Fold {
  std::string_view accented;  // UTF-8
  char base;
};

constexpr Fold kFolds[] = {
    {"ÀÁÂÃÄÅ", 'A'}, {"Ç", 'C'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"Ñ", 'N'}, {"ÒÓÔÕÖØ", 'O'},
    {"ÙÚÛÜ", 'U'},   {"ÝŸ", 'Y'}, {"Š", 'S'},   {"Ž", 'Z'},   {"àáâãäå", 'a'}, {"ç", 'c'},
    {"èéêë", 'e'},   {"ìíîï", 'i'}, {"ñ", 'n'}, {"òóôõöø", 'o'}, {"ùúûü", 'u'}, {"ýÿ", 'y'},
    {"š", 's'},      {"ž", 'z'}};

// Windows-1252 byte to the same letter without its accent.
ByteMap accentFold() {
  ByteMap fold{};
  for (std::size_t b = 0; b < fold.size(); ++b) fold[b] = static_cast<unsigned char>(b);
  for (const Fold& f : kFolds)
    for (const char c : text::ansi(f.accented)) fold[static_cast<unsigned char>(c)] = static_cast<unsigned char>(f.base);
  return fold;
}

int compareMapped(std::string_view a, const ByteMap& mapA, std::string_view b, const ByteMap& mapB, const ByteMap* fold) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    unsigned char ca = mapA[static_cast<unsigned char>(a[i])];
    unsigned char cb = mapB[static_cast<unsigned char>(b[i])];
    if (fold) {
      ca = (*fold)[ca];
      cb = (*fold)[cb];
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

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
  static const ByteMap fold = accentFold();
  a = trimTrailingPads(a);
  b = trimTrailingPads(b);
  if (const int folded = compareMapped(a, mapA, b, mapB, &fold); folded != 0) return folded;
  return compareMapped(a, mapA, b, mapB, nullptr);
}

}  // namespace qav94::engine
