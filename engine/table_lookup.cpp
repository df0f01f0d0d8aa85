/*
 * Turns a requested name into the path of a real directory entry by listing the directory and
 * comparing names with case folded. findTableFile checks the name, converts it to UTF-8 and
 * insists on one regular file. findSiblingFile builds its name from an existing path and may
 * return nothing. Both go through onlyMatch, so an ambiguous name is an error for either.
 */
#include "engine/table_lookup.hpp"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "engine/error.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::engine {
namespace {

// Folds ASCII letters only. Bytes of accented UTF-8 letters pass unchanged, so those letters must
// match in case too.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), lower);
  return s;
}

// The backslash is refused even where it is an ordinary character in file names, and NUL because
// system calls would end the path there.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The entries of the directory whose names equal `wanted` (UTF-8) but for case, sorted.
std::vector<std::filesystem::path> namesIgnoringCase(const std::filesystem::path& directory,
                                                     const std::string& wanted) {
  const std::string wantedLower = lowered(wanted);
  std::error_code error;
  std::vector<std::filesystem::path> matches;
  // A failed open or increment also ends the loop, so the error is looked at afterwards; otherwise
  // an unreadable directory would pass for one without matches.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
    if (lowered(it->path().filename().string()) == wantedLower) matches.push_back(it->path());
  if (error)
    throw EngineError(text::ansi("Diretório ") + text::shownPath(directory) +
                      text::ansi(" não encontrado ou sem permissão de leitura"));
  // Directory order is unspecified; sorting keeps the list in the ambiguity message stable.
  std::sort(matches.begin(), matches.end());
  return matches;
}

// The one entry of that name, or nothing; two that differ only in case are an error.
std::optional<std::filesystem::path> onlyMatch(const std::filesystem::path& directory, const std::string& wanted) {
  const std::vector<std::filesystem::path> matches = namesIgnoringCase(directory, wanted);
  if (matches.empty()) return std::nullopt;
  if (matches.size() > 1) {
    std::string names;
    // Three matches read "A, B e C", two read "A e B".
    for (std::size_t i = 0; i < matches.size(); ++i)
      names += (i == 0 ? "" : (i + 1 == matches.size() ? " e " : ", ")) + text::shownPath(matches[i].filename());
    throw EngineError(text::ansi("Há mais de um arquivo ") + text::fromUtf8(wanted) + text::ansi(" no diretório ") +
                      text::shownPath(directory) + ": " + names +
                      text::ansi(", nomes que diferem só em maiúsculas e minúsculas"));
  }
  return matches.front();
}

}  // namespace

std::filesystem::path findTableFile(const std::filesystem::path& directory, std::string_view fileName) {
  if (!isPlainFileName(fileName))
    throw EngineError(text::ansi("Nome de tabela inválido \"") + std::string(fileName) +
                      text::ansi("\": a tabela deve ser um arquivo do diretório ") + text::shownPath(directory));
  const std::optional<std::filesystem::path> found = onlyMatch(directory, text::toUtf8(fileName));
  if (!found)
    throw EngineError(text::ansi("Tabela ") + std::string(fileName) + text::ansi(" não encontrada no diretório ") +
                      text::shownPath(directory));
  std::error_code error;
  // With an error code this overload returns false instead of throwing, so a failed status check
  // ends in the same EngineError.
  if (!std::filesystem::is_regular_file(*found, error))
    throw EngineError(text::ansi("Tabela ") + text::shownPath(*found) + text::ansi(" não é um arquivo"));
  return *found;
}

std::optional<std::filesystem::path> findSiblingFile(const std::filesystem::path& file, std::string_view extension) {
  // A bare file name has an empty parent path, which could not be listed.
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // For "dados/QAV941.DBF" and ".cpg" this looks for "QAV941.cpg" in "dados", and "qav941.CPG"
  // matches.
  return onlyMatch(directory, file.stem().string() + std::string(extension));
}

}  // namespace qav94::engine
