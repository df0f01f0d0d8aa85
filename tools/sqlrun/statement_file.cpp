#include "tools/sqlrun/statement_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::tools {
namespace {

// A character the program's text cannot hold is refused: as '?' it would ask another question
// ("Łódź" would find "?ód?").
[[noreturn]] void failCharacter(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  throw std::runtime_error(text::ansi("O arquivo de comando tem o caractere ") + code +
                           text::ansi(", sem equivalente em Windows-1252"));
}

// UTF-8 as Windows-1252; bytes that are no UTF-8 are taken as Windows-1252 themselves.
std::string programTextOfUtf8(std::string_view utf8) {
  char32_t fault = 0;
  if (std::optional<std::string> ansi = text::fromUtf8Exactly(utf8, fault)) return std::move(*ansi);
  if (fault != 0) failCharacter(fault);
  return text::fromUtf8(utf8);
}

// The file's text as Windows-1252.
std::string programText(std::string_view fileBytes) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
  constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
  if (fileBytes.starts_with(kUtf8Mark)) return programTextOfUtf8(fileBytes.substr(kUtf8Mark.size()));
  if (fileBytes.starts_with(kUtf16LittleEndianMark) || fileBytes.starts_with(kUtf16BigEndianMark)) {
    char32_t fault = 0;
    std::optional<std::string> ansi =
        text::fromUtf16Exactly(fileBytes.substr(2), fileBytes.starts_with(kUtf16BigEndianMark), fault);
    if (!ansi && fault != 0) failCharacter(fault);
    if (!ansi) throw std::runtime_error(text::ansi("O arquivo de comando começa como UTF-16, mas não é UTF-16 válido"));
    return std::move(*ansi);
  }
  return text::looksLikeUtf8(fileBytes) ? programTextOfUtf8(fileBytes) : std::string(fileBytes);
}

}  // namespace

std::vector<std::string> statementLines(std::string_view fileBytes) {
  const std::string ansi = programText(fileBytes);
  std::vector<std::string> lines;
  std::string_view rest = ansi;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + (rest.substr(end).starts_with("\r\n") ? 2 : 1));
  }
  return lines;
}

// Opened without waiting and checked before a byte is read: a FIFO would wait for a writer
// forever, a device would be read without end.
std::string readWholeFile(const std::filesystem::path& file) {
  const std::string shown = text::shownPath(file);
  const auto fail = [&] { throw std::runtime_error(text::ansi("Não foi possível ler o arquivo ") + shown); };
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail();
  const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
    ::close(*f);
    delete f;
  });
  struct stat status {};
  if (::fstat(fd, &status) != 0) fail();
  if (!S_ISREG(status.st_mode))
    throw std::runtime_error(text::ansi("O arquivo de comando ") + shown + text::ansi(" não é um arquivo comum"));
  const auto tooLarge = [&] {
    throw std::runtime_error(text::ansi("O arquivo de comando ") + shown + text::ansi(" tem mais de ") +
                             std::to_string(kLargestStatementFile / 1024) + " KB");
  };
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestStatementFile) tooLarge();
  // Read to its end, which may have moved since: never more than the bound and one byte. Room
  // for the size it had and one byte more, so that the end is seen without growing.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() > kLargestStatementFile) break;
      bytes.resize(std::min(bytes.size() * 2, kLargestStatementFile + 1));
    }
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (done > kLargestStatementFile) tooLarge();
  bytes.resize(done);
  return bytes;
}

}  // namespace qav94::tools
