#pragma once
// One decoder per field-type letter: the stored bytes of a field to the text the program reads.

#include <string>
#include <string_view>

#include "engine/code_page.hpp"
#include "engine/dbf_file.hpp"

namespace qav94::engine {

// Appends the field's text to out. False, with out unchanged, when the bytes are not a value of
// the type (a number that is not a number, a logical that is neither true, false nor blank).
bool appendFieldText(FieldType type, std::string_view bytes, const ByteMap& toAnsi, std::string& out);

// True for a numeric field left empty: all blanks, or all "*" as some writers mark a null.
bool isBlankNumber(std::string_view bytes);

}  // namespace qav94::engine
