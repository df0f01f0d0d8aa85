#include "without_name_exchange.hpp"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> exchangeRefused = false;
std::atomic<int> refusals = 0;

}  // namespace

// Defined in the test program, it stands for the C library's in every call the program makes.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
  if ((flags & RENAME_EXCHANGE) != 0 && exchangeRefused) {
    // A missing name is told first, as the kernel does before it asks the file system.
    struct stat found {};
    if (::fstatat(fromFolder, from, &found, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (::fstatat(toFolder, to, &found, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    ++refusals;
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

namespace qav94::program::test {

WithoutNameExchange::WithoutNameExchange() {
  refusals = 0;
  exchangeRefused = true;
}

WithoutNameExchange::~WithoutNameExchange() { exchangeRefused = false; }

int WithoutNameExchange::refused() const { return refusals; }

}  // namespace qav94::program::test
