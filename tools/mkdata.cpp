// mkdata: writes the sample survey tables QAV941.DBF and QAV942.DBF, with invented crop figures.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "text/encoding.hpp"
#include "tools/sample/acre_municipalities.hpp"
#include "tools/sample/sample_tables.hpp"

namespace {

// UTF-8, as the terminal shows it; the name it was started by (installed as qav94-mkdata) comes
// first.
constexpr std::string_view kUsage =
    " [--country] [--force] DIR\n"
    "  Grava as tabelas da pesquisa QAV941.DBF e QAV942.DBF em DIR (criado se faltar): o estado\n"
    "  do Acre e seus 22 municípios, ou com --country os 27 estados e cerca de 5000 municípios.\n"
    "  Os números das culturas são inventados. Tabelas que DIR já tenha só são substituídas\n"
    "  com --force.\n";

std::string programName = "mkdata";

int usage(std::FILE* stream, int status) {
  std::fprintf(stream, "uso: %s", programName.c_str());
  std::fwrite(kUsage.data(), 1, kUsage.size(), stream);
  return status;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The survey tables already in the directory, their names in any case, as the engine would find
// them.
std::vector<std::filesystem::path> existingSurveyTables(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    for (char& c : name) c = lower(c);
    if (name == "qav941.dbf" || name == "qav942.dbf") found.push_back(it->path());
  }
  return found;
}

// A replaced table whose name differs from the new one's only in case goes: left beside it, the
// engine would refuse both. On a file system that ignores case the two names are one file.
void removeReplaced(const std::vector<std::filesystem::path>& replaced) {
  for (const std::filesystem::path& old : replaced) {
    std::string name = old.filename().string();
    for (char& c : name) c = upper(c);
    const std::filesystem::path written = old.parent_path() / name;
    std::error_code error;
    if (old == written || std::filesystem::equivalent(old, written, error)) continue;
    if (!std::filesystem::remove(old, error) || error)
      throw std::runtime_error(qav94::text::ansi("não foi possível apagar a tabela substituída ") +
                               qav94::text::fromUtf8(old.string()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0][0] != '\0') programName = std::filesystem::path(argv[0]).filename().string();
  bool country = false;
  bool force = false;
  const char* directory = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return usage(stdout, 0);
    if (argument == "--version") {
      std::printf("%s %s\n", programName.c_str(), QAV94_VERSION);
      return 0;
    }
    if (argument == "--country" && !country) {
      country = true;
    } else if (argument == "--force" && !force) {
      force = true;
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
      std::fprintf(stderr, "%s: não foi possível criar o diretório %s: %s\n", programName.c_str(), directory,
                   error.message().c_str());
      return 1;
    }
    const std::vector<std::filesystem::path> existing = existingSurveyTables(directory);
    if (!existing.empty() && !force) {
      std::fprintf(stderr, "%s: %s já tem a tabela %s; use --force para substituí-la\n", programName.c_str(), directory,
                   existing.front().filename().c_str());
      return 1;
    }
    if (country)
      qav94::tools::writeCountryTables(directory, qav94::tools::acreMunicipalitiesTsv());
    else
      qav94::tools::writeAcreTables(directory, qav94::tools::acreMunicipalitiesTsv());
    removeReplaced(existing);
  } catch (const std::exception& failure) {  // engine messages are Windows-1252
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), qav94::text::toUtf8(failure.what()).c_str());
    return 1;
  }
  return 0;
}
