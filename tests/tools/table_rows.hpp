#pragma once
// A survey table read back through the engine's dBase reader: every field as the program reads
// it, so tests compare what the tools wrote or printed with what a query would see.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qav94::tools::testing {

struct TableRows {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;  // field texts, Windows-1252

  std::size_t column(std::string_view name) const;
};

TableRows readTableRows(const std::filesystem::path& file);

// A field text with at most two decimals ("1234.5", "7", "") in hundredths; empty is zero.
std::int64_t hundredths(std::string_view fieldText);

}  // namespace qav94::tools::testing
