/*
 * Delivers a table's bytes front to back, from a file descriptor or from memory. FileSource opens
 * the file and takes its size in the constructor, and owns the descriptor until destruction.
 * MemorySource advances by shortening its view, so the viewed bytes must outlive it.
 */
#include "engine/table_source.hpp"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/error.hpp"
#include "engine/table_lookup.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::engine {
namespace {

// A .cpg file holds one short name; anything longer names no code page.
constexpr std::size_t kLongestCodePageName = 64;

}  // namespace

// Opened without waiting, so a FIFO named like the table is refused instead of blocking until a
// writer comes.
FileSource::FileSource(const std::filesystem::path& file)
    : file_(file), displayName_(text::shownPath(file)), fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
  if (fd_ < 0) throw EngineError(text::ansi("Não foi possível abrir a tabela ") + displayName_);
  struct stat status {};
  // Asked of the open descriptor, not the path, so the answer concerns the very file that will be
  // read.
  const bool statusRead = ::fstat(fd_, &status) == 0;
  // The destructor does not run when a constructor throws, so the descriptor is closed here by
  // hand.
  if (!statusRead || !S_ISREG(status.st_mode)) {
    ::close(fd_);
    if (!statusRead) throw EngineError(text::ansi("Falha ao ler a tabela ") + displayName_);
    throw EngineError(text::ansi("Tabela ") + displayName_ + text::ansi(" não é um arquivo"));
  }
  size_ = static_cast<std::size_t>(status.st_size);
}

FileSource::~FileSource() { ::close(fd_); }

std::size_t FileSource::read(char* into, std::size_t want) {
  std::size_t done = 0;
  // One ::read may return fewer bytes than asked, so the loop goes on until `want` is met or 0
  // marks the end; an interrupted call is simply repeated.
  while (done < want) {
    const ssize_t got = ::read(fd_, into + done, want - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EngineError(text::ansi("Falha ao ler a tabela ") + displayName_);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::optional<std::string> FileSource::codePageName() const {
  const std::optional<std::filesystem::path> cpg = findSiblingFile(file_, ".cpg");
  if (!cpg) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*cpg, error))
    throw EngineError(text::shownPath(*cpg) + text::ansi(" não é um arquivo"));
  std::ifstream in(*cpg, std::ios::binary);
  if (!in) throw EngineError(text::ansi("Falha ao ler o arquivo ") + text::shownPath(*cpg));
  // One byte over the limit, so a longer file yields 65 characters instead of being cut to a
  // plausible name.
  std::string text(kLongestCodePageName + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short file sets eofbit and failbit, which is normal here; only badbit means a read error.
  if (in.bad()) throw EngineError(text::ansi("Falha ao ler o arquivo ") + text::shownPath(*cpg));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::size_t MemorySource::read(char* into, std::size_t want) {
  const std::size_t count = bytes_.copy(into, want);
  bytes_.remove_prefix(count);
  return count;
}

}  // namespace qav94::engine
