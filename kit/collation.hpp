#pragma once
// The order of sorted list boxes: Windows-1252 text compared with accents folded and case
// ignored (Ã, Á, Â, À, Ä -> A; Ç -> C; É, Ê -> E; ...), ties broken by the plain bytes, so
// "MAMÃO(2)" sorts before "MAMONA(BAGAÇO)(1)".

#include <string_view>

namespace qav94::kit {

// Negative, zero or positive, like std::string::compare.
int collate(std::string_view left, std::string_view right);

// The byte a Windows-1252 character sorts as: its upper-case letter without accent.
unsigned char collationKey(unsigned char byte);

}  // namespace qav94::kit
