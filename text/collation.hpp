#pragma once
// The one order of names in the program, sorted list boxes and ORDER BY alike: Windows-1252
// text compared character by character with accents and case folded (Ã, Á, Â, À, Ä, a -> A;
// Ç -> C; Æ -> A, Œ -> O, Ð -> D, ß -> S), a prefix first, ties broken by the plain bytes so that
// only equal texts compare equal. "MAMÃO(2)" sorts before "MAMONA(BAGAÇO)(1)".

#include <string_view>

#include "text/encoding.hpp"

namespace qav94::text {

// The byte each Windows-1252 byte sorts as: its upper-case letter without accent.
const ByteMap& collationKeys();

// -1, 0 or 1.
int collate(std::string_view left, std::string_view right);

// Whether text begins with prefix, accents and case folded as in the order: "sao" begins
// "SÃO PAULO", "ç" begins "CAFÉ".
bool beginsWithFolded(std::string_view text, std::string_view prefix);

// The same order with each side first read through its map to Windows-1252 (a table's code page).
int collate(std::string_view left, const ByteMap& leftMap, std::string_view right, const ByteMap& rightMap);

}  // namespace qav94::text
