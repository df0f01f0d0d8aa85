#include "engine/table_lookup.hpp"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/error.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::engine {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), lower);
  return s;
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::filesystem::path findTableFile(const std::filesystem::path& directory, std::string_view fileName) {
  if (!isPlainFileName(fileName))
    throw EngineError(text::ansi("Nome de tabela inválido \"") + std::string(fileName) +
                      text::ansi("\": a tabela deve ser um arquivo do diretório ") + text::programPathText(directory));
  const std::string wanted = text::toUtf8(fileName);
  const std::string wantedLower = lowered(wanted);
  std::error_code error;
  std::vector<std::filesystem::path> matches;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (lowered(name) != wantedLower) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (name == wanted) return it->path();
    matches.push_back(it->path());
  }
  if (error)
    throw EngineError(text::ansi("Diretório ") + text::programPathText(directory) +
                      text::ansi(" não encontrado ou sem permissão de leitura"));
  if (matches.empty())
    throw EngineError(text::ansi("Tabela ") + std::string(fileName) + text::ansi(" não encontrada no diretório ") +
                      text::programPathText(directory));
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace qav94::engine
