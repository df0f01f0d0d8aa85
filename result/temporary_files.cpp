#include "result/temporary_files.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qav94::program {

namespace {

// mkstemp's six characters at the end of every name.
constexpr std::size_t kUniqueLength = 6;

// ".qav94-" and eight hexadecimal digits of the target's name, then "-": 16 bytes before
// mkstemp's six, whatever the target's name.
std::string prefixOf(const std::filesystem::path& target) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  const std::string name = target.filename().native();
  for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
  std::string prefix = ".qav94-";
  prefix += digits;
  prefix += '-';
  return prefix;
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix) &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

TemporaryFile createTemporaryFile(const std::filesystem::path& target) {
  std::string pattern = (folderOf(target) / (prefixOf(target) + std::string(kUniqueLength, 'X'))).native();
  const int descriptor = ::mkstemp(pattern.data());
  if (descriptor < 0) return {};
  // The lock tells a later save that this file is in use; where the file system has no locks
  // the file is simply never taken for a stale one.
  ::flock(descriptor, LOCK_EX | LOCK_NB);
  return {descriptor, pattern};
}

void removeStaleTemporaryFiles(const std::filesystem::path& target) {
  const std::string prefix = prefixOf(target);
  std::error_code unreadable;
  for (std::filesystem::directory_iterator entry(folderOf(target), unreadable), end; !unreadable && entry != end;
       entry.increment(unreadable)) {
    const std::filesystem::path& path = entry->path();
    if (!isTemporaryName(path.filename().native(), prefix)) continue;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    struct stat file {};
    // A lock taken means no save holds it any more: its process ended without removing it.
    if (::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.c_str());
    ::close(descriptor);
  }
}

}  // namespace qav94::program
