/*
 * Writes a new file through the system's own calls. Errors from opening, writing and closing all
 * go through failed(), which keeps the first, so a later one cannot hide the cause.
 */
#include "desktop/system_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>

namespace qav94::desktop {

SystemFile::~SystemFile() { SystemFile::close(); }

bool SystemFile::create(const QString& path) {
  error_ = 0;
  descriptor_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor_ < 0) {
    failed(errno);
    return false;
  }
  return QIODevice::open(QIODevice::WriteOnly);
}

void SystemFile::close() {
  // Lets the destructor follow an explicit close without harm.
  if (descriptor_ < 0) return;
  QIODevice::close();
  // A network file system may tell of a full disk only here.
  if (::close(descriptor_) != 0) failed(errno);
  descriptor_ = -1;
}

qint64 SystemFile::writeData(const char* data, qint64 size) {
  if (error_ != 0) return -1;
  qint64 written = 0;
  // The system may take fewer bytes than asked, so the rest is offered again.
  while (written < size) {
    const ssize_t done = ::write(descriptor_, data + written, static_cast<size_t>(size - written));
    if (done < 0) {
      if (errno == EINTR) continue;
      failed(errno);
      return -1;
    }
    written += done;
  }
  return written;
}

void SystemFile::failed(int error) {
  if (error_ == 0) error_ = error;
}

}  // namespace qav94::desktop
