/*
 * Compares Windows-1252 text through one 256-entry key table, built on first use and then shared.
 * Ordering makes a folded pass and, only when that ties, a second pass over the mapped bytes; the
 * prefix test uses the folded keys alone.
 */
#include "text/collation.hpp"

#include <algorithm>
#include <string>

#include "text/encoding.hpp"

namespace qav94::text {
namespace {

// Base letters of the accented Windows-1252 letters, upper and lower case alike. Æ, Œ and ß sort
// by their first letter: one byte cannot stand for two.
struct Folding {
  std::string_view accented;  // UTF-8
  char base;
};

constexpr Folding kFoldings[] = {
    {"ÀÁÂÃÄÅÆàáâãäåæ", 'A'}, {"Çç", 'C'}, {"Ðð", 'D'}, {"ÈÉÊËèéêë", 'E'}, {"ÌÍÎÏìíîï", 'I'}, {"Ññ", 'N'},
    {"ÒÓÔÕÖØŒòóôõöøœ", 'O'}, {"Šš", 'S'}, {"ß", 'S'},  {"ÙÚÛÜùúûü", 'U'}, {"ÝŸýÿ", 'Y'},     {"Žž", 'Z'},
};

// The accented lists pass through fromUtf8 so that each letter becomes the single byte that
// indexes the table; raw UTF-8 bytes would overwrite the keys of other characters.
ByteMap buildKeys() {
  ByteMap keys = identityByteMap();
  for (unsigned char letter = 'a'; letter <= 'z'; ++letter)
    keys[letter] = static_cast<unsigned char>(letter - 'a' + 'A');
  for (const Folding& folding : kFoldings)
    for (const char accented : fromUtf8(folding.accented))
      keys[static_cast<unsigned char>(accented)] = static_cast<unsigned char>(folding.base);
  return keys;
}

// Null keys compare the mapped bytes as they are. Keys apply after the maps, because they are
// indexed by Windows-1252 bytes.
int compareMapped(std::string_view left, const ByteMap& leftMap, std::string_view right, const ByteMap& rightMap,
                  const ByteMap* keys) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    unsigned char l = leftMap[static_cast<unsigned char>(left[i])];
    unsigned char r = rightMap[static_cast<unsigned char>(right[i])];
    if (keys) {
      l = (*keys)[l];
      r = (*keys)[r];
    }
    if (l != r) return l < r ? -1 : 1;
  }
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

}  // namespace

const ByteMap& collationKeys() {
  static const ByteMap keys = buildKeys();
  return keys;
}

int collate(std::string_view left, const ByteMap& leftMap, std::string_view right, const ByteMap& rightMap) {
  // "SAO" and "SÃO" tie when folded; the plain pass then finds 0x41 below 0xC3 and returns -1.
  if (const int folded = compareMapped(left, leftMap, right, rightMap, &collationKeys()); folded != 0) return folded;
  return compareMapped(left, leftMap, right, rightMap, nullptr);
}

bool beginsWithFolded(std::string_view text, std::string_view prefix) {
  // std::equal reads prefix.size() characters of text, so a longer prefix must stop here.
  if (prefix.size() > text.size()) return false;
  const ByteMap& keys = collationKeys();
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [&keys](char p, char t) {
    return keys[static_cast<unsigned char>(p)] == keys[static_cast<unsigned char>(t)];
  });
}

int collate(std::string_view left, std::string_view right) {
  static const ByteMap same = identityByteMap();
  return collate(left, same, right, same);
}

}  // namespace qav94::text
