#include "tools/sqlrun/statement_file.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "text/encoding.hpp"

namespace qav94::tools {

std::vector<std::string> statementLines(std::string_view fileBytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool byteOrderMark = fileBytes.starts_with(kByteOrderMark);
  if (byteOrderMark) fileBytes.remove_prefix(kByteOrderMark.size());
  const std::string ansi =
      byteOrderMark || text::looksLikeUtf8(fileBytes) ? text::fromUtf8(fileBytes) : std::string(fileBytes);

  std::vector<std::string> lines;
  std::string_view rest = ansi;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read " + file.string());
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

}  // namespace qav94::tools
