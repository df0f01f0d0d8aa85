#include "engine/table_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/error.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::engine {

FileSource::FileSource(const std::filesystem::path& file)
    : displayName_(text::programPathText(file)), fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw EngineError(text::ansi("Não foi possível abrir a tabela ") + displayName_);
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd_);
    throw EngineError(text::ansi("Falha ao ler a tabela ") + displayName_);
  }
  size_ = static_cast<std::size_t>(status.st_size);
}

FileSource::~FileSource() { ::close(fd_); }

std::size_t FileSource::read(char* into, std::size_t want) {
  std::size_t done = 0;
  while (done < want) {
    const ssize_t got = ::read(fd_, into + done, want - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EngineError(text::ansi("Falha ao ler a tabela ") + displayName_);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::size_t MemorySource::read(char* into, std::size_t want) {
  const std::size_t count = bytes_.copy(into, want);
  bytes_.remove_prefix(count);
  return count;
}

}  // namespace qav94::engine
