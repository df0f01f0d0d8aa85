#pragma once
// The reference list of Acre's municipalities, built into the program from
// data/acre-municipalities.tsv so that mkdata needs no file beside it.

#include <string_view>

namespace qav94::tools {

// The file's bytes: UTF-8, tab-separated, a heading line first.
std::string_view acreMunicipalitiesTsv();

}  // namespace qav94::tools
