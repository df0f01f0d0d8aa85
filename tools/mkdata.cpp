// mkdata: writes the sample survey tables QAV941.DBF and QAV942.DBF, with invented crop figures.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "text/encoding.hpp"
#include "tools/sample/acre_municipalities.hpp"
#include "tools/sample/sample_tables.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: mkdata [--country] DIR\n"
    "  Writes the survey tables QAV941.DBF and QAV942.DBF into DIR (created when missing):\n"
    "  the state of Acre and its 22 municipalities, or with --country all 27 states and\n"
    "  about 5000 municipalities. The crop figures are invented.\n";

int usage(std::FILE* stream, int status) {
  std::fwrite(kUsage.data(), 1, kUsage.size(), stream);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bool country = false;
  const char* directory = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return usage(stdout, 0);
    if (argument == "--country" && !country) {
      country = true;
    } else if (!argument.empty() && argument.front() != '-' && directory == nullptr) {
      directory = argv[i];
    } else {
      return usage(stderr, 2);
    }
  }
  if (directory == nullptr) return usage(stderr, 2);

  try {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
      std::fprintf(stderr, "mkdata: cannot create directory %s: %s\n", directory, error.message().c_str());
      return 1;
    }
    if (country)
      qav94::tools::writeCountryTables(directory, qav94::tools::acreMunicipalitiesTsv());
    else
      qav94::tools::writeAcreTables(directory, qav94::tools::acreMunicipalitiesTsv());
  } catch (const std::exception& failure) {  // engine messages are Windows-1252
    std::fprintf(stderr, "mkdata: %s\n", qav94::text::toUtf8(failure.what()).c_str());
    return 1;
  }
  return 0;
}
