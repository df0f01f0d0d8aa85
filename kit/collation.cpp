/*
 * Compares texts through a 256-entry table that maps each byte to its sort key. The table is built
 * once, on first use, and collate falls back to length and then to the raw bytes when the keys do
 * not decide.
 */
#include "kit/collation.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "text/encoding.hpp"

namespace qav94::kit {

namespace {

// Base letters of the accented Windows-1252 characters, upper and lower case alike.
struct Folding {
  const char* accentedUtf8;
  char base;
};

// Each character folds to a single letter, even Æ, Œ and ß, so a text has as many keys as bytes.
constexpr Folding foldings[] = {
    {"ÀÁÂÃÄÅÆàáâãäåæ", 'A'}, {"Çç", 'C'}, {"Ðð", 'D'},      {"ÈÉÊËèéêë", 'E'},
    {"ÌÍÎÏìíîï", 'I'},       {"Ññ", 'N'}, {"ÒÓÔÕÖØŒòóôõöøœ", 'O'}, {"Šš", 'S'},
    {"ß", 'S'},              {"ÙÚÛÜùúûü", 'U'}, {"ÝŸýÿ", 'Y'}, {"Žž", 'Z'},
};

std::array<unsigned char, 256> buildKeys() {
  std::array<unsigned char, 256> keys{};
  // The counter is an int because an unsigned char would never reach 256 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    const auto character = static_cast<unsigned char>(byte);
    keys[character] = (character >= 'a' && character <= 'z')
                          ? static_cast<unsigned char>(character - 'a' + 'A')
                          : character;
  }
  for (const auto& folding : foldings) {
    for (const char accented : text::fromUtf8(folding.accentedUtf8)) {
      keys[static_cast<unsigned char>(accented)] = static_cast<unsigned char>(folding.base);
    }
  }
  return keys;
}

const std::array<unsigned char, 256>& keys() {
  static const std::array<unsigned char, 256> table = buildKeys();
  return table;
}

int compareBytes(unsigned char left, unsigned char right) { return left < right ? -1 : (left > right ? 1 : 0); }

}  // namespace

unsigned char collationKey(unsigned char byte) { return keys()[byte]; }

int collate(std::string_view left, std::string_view right) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int order = compareBytes(collationKey(static_cast<unsigned char>(left[i])),
                                   collationKey(static_cast<unsigned char>(right[i])));
    if (order != 0) return order;
  }
  // When one text's keys begin the other's, the shorter sorts first.
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  // Only texts with equal keys get here: "A" (65) comes before "a" (97), and zero is left for
  // identical texts.
  return left.compare(right) < 0 ? -1 : (left == right ? 0 : 1);
}

}  // namespace qav94::kit
