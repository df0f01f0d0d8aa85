#pragma once
// The two survey tables mkdata writes: QAV941.DBF (state totals and municipalities) and
// QAV942.DBF (state totals).

#include <filesystem>
#include <string_view>

namespace qav94::tools {

// Acre alone: its total and its municipalities from the reference file.
void writeAcreTables(const std::filesystem::path& directory, std::string_view acreTsv);

// All 27 states, each total followed by its municipalities.
void writeCountryTables(const std::filesystem::path& directory, std::string_view acreTsv);

}  // namespace qav94::tools
