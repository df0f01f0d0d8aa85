#pragma once
// Each state's abbreviation and its name as columns 1-20 of its state line hold it, blank-padded
// to 20 characters: how an all-municipalities item names the state of a municipality row.

#include <optional>
#include <string_view>

namespace qav94::program {

// The 20-character name of a state by its abbreviation, or none for an unknown abbreviation.
std::optional<std::string_view> stateName(std::string_view abbreviation);

}  // namespace qav94::program
