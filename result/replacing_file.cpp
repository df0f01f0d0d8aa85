#include "result/replacing_file.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "result/temporary_files.hpp"
#include "text/encoding.hpp"
#include "text/system_error_text.hpp"

namespace qav94::program {

namespace {

// Mode of a newly created file: what the user's umask leaves of rw for everyone.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target, std::string shownName)
    : target_(std::move(target)), shownName_(std::move(shownName)) {
  mode_t mode = newFileMode();
  struct stat existing {};
  if (::stat(target_.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) fail(EISDIR);
    // A file marked read-only is kept, even for a user the system would let write it.
    if ((existing.st_mode & 0222) == 0) fail(EACCES);
    if (::access(target_.c_str(), W_OK) != 0) fail(errno);
    mode = existing.st_mode & 07777;
  }
  removeStaleTemporaryFiles(target_);
  const TemporaryFile temporary = createTemporaryFile(target_);
  if (temporary.descriptor < 0) fail(errno);
  descriptor_ = temporary.descriptor;
  temporary_ = temporary.path;
  lock_ = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
  if (::fchmod(descriptor_, mode) != 0) {
    const int error = errno;
    discard();  // no destructor runs for an object whose constructor throws
    fail(error);
  }
  startFlushing();
}

void ReplacingFile::startFlushing() {
  writing_ = true;
  try {
    flusher_ = std::thread(&ReplacingFile::flushWhileWritten, this);
  } catch (const std::system_error&) {
    writing_ = false;  // no thread to spare: finish() flushes it all
  }
}

void ReplacingFile::flushWhileWritten() {
  std::uint64_t flushed = 0;
  std::unique_lock lock(flushing_);
  while (true) {
    written_.wait(lock, [&] { return !writing_ || writes_ != flushed; });
    if (!writing_) return;
    flushed = writes_;
    lock.unlock();
    const int error = ::fdatasync(descriptor_) == 0 ? 0 : errno;
    lock.lock();
    if (error != 0) {
      flushError_ = error;
      return;
    }
  }
}

void ReplacingFile::stopFlushing() {
  {
    const std::lock_guard lock(flushing_);
    writing_ = false;
  }
  written_.notify_one();
  if (flusher_.joinable()) flusher_.join();
}

ReplacingFile::~ReplacingFile() {
  discard();
  release();
}

void ReplacingFile::discard() {
  stopFlushing();
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
  if (lock_ >= 0) ::close(std::exchange(lock_, -1));
}

void ReplacingFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  {
    const std::lock_guard lock(flushing_);
    ++writes_;
  }
  written_.notify_one();
}

void ReplacingFile::finish() {
  stopFlushing();
  if (flushError_ != 0) fail(flushError_);  // the flusher has ended: no lock needed
  // On disk before it takes the old file's place, so a crash cannot leave an empty file there.
  if (::fsync(descriptor_) != 0) fail(errno);
  const int descriptor = std::exchange(descriptor_, -1);
  if (::close(descriptor) != 0) fail(errno);
}

void ReplacingFile::commit() {
  // Swapped with the old file, which stays whole under the temporary name until it is let go.
  if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    kept_ = temporary_;
  } else if (errno == ENOENT) {
    // No old file: nothing to keep.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
  } else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EXDEV) {
    // A file system that cannot swap names: the old file is moved aside first (where that fails
    // too, its own cause is told).
    const TemporaryFile aside = createTemporaryFile(target_);
    if (aside.descriptor < 0) fail(errno);
    ::close(aside.descriptor);
    if (::rename(target_.c_str(), aside.path.c_str()) != 0) {
      const int error = errno;
      ::unlink(aside.path.c_str());
      fail(error);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      const int error = errno;
      ::rename(aside.path.c_str(), target_.c_str());
      fail(error);
    }
    kept_ = aside.path;
  } else {
    fail(errno);
  }
  committed_ = true;
  if (lock_ >= 0) ::close(std::exchange(lock_, -1));
}

void ReplacingFile::restore() noexcept {
  if (!committed_) return;
  if (!kept_.empty()) {
    ::rename(kept_.c_str(), target_.c_str());
    kept_.clear();
  } else {
    ::unlink(target_.c_str());
  }
  committed_ = false;
  temporary_.clear();  // the new file is gone with the rename or the unlink
}

void ReplacingFile::release() noexcept {
  if (kept_.empty()) return;
  // Held open, the replaced file outlives its removal; its pages (20 MB for the widest answer, a
  // good part of the save's time) are freed when this last descriptor closes on another thread.
  // (O_NONBLOCK: a name that was a pipe must not hang the save.)
  const int replaced = ::open(kept_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  ::unlink(kept_.c_str());
  kept_.clear();
  if (replaced < 0) return;
  try {
    std::thread([replaced] { ::close(replaced); }).detach();
  } catch (const std::system_error&) {
    ::close(replaced);  // no thread to spare: freed here
  }
}

void ReplacingFile::fail(int error) const {
  // The system says only that a name is missing; a folder that is not there is named as such.
  std::error_code unknown;
  const bool noFolder = error == ENOENT && !std::filesystem::exists(target_.parent_path(), unknown) && !unknown;
  const std::string cause = noFolder ? text::ansi("o diretório não existe") : text::systemErrorText(error);
  throw FileError(text::ansi("Não foi possível gravar o arquivo ") + shownName_ + ": " + cause + ".");
}

}  // namespace qav94::program
