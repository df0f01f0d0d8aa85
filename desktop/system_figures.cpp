/*
 * Gathers facts about the machine and the running process, then turns them into the figures to be
 * shown. Reading and reckoning are separate steps: readSystemSources asks the system and fills the
 * struct, and systemFiguresFrom works from that struct alone. A source that cannot be read stays
 * empty or zero, and the reckoning then falls back on a default instead of failing.
 */
#include "desktop/system_figures.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <gnu/libc-version.h>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/utsname.h>

namespace qav94::desktop {
namespace {

// The leading dotted number of a release text: "6.1.0" of "6.1.0-18-amd64", "" of "unknown".
std::string versionOf(std::string_view release) {
  // When the whole text is digits and dots, as in "2.36", the end is npos and substr keeps all of
  // it.
  const std::size_t end = release.find_first_not_of("0123456789.");
  std::string_view version = release.substr(0, end);
  while (!version.empty() && version.back() == '.') version.remove_suffix(1);
  // A number must come first: ".5" gives nothing, as does a text that starts with a letter.
  if (!version.empty() && version.front() == '.') return {};
  return std::string(version);
}

// The value after "key :" on its line of a /proc file (blanks or tabs may precede the colon).
std::string_view valueOf(std::string_view file, std::string_view key) {
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    // The last line may lack its newline.
    if (end == std::string_view::npos) end = file.size();
    std::string_view line = file.substr(start, end - start);
    start = end + 1;
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    const std::size_t colon = line.find_first_not_of(" \t");
    // The colon must follow the key, so "model" does not match a "model name" line.
    if (colon == std::string_view::npos || line[colon] != ':') continue;
    line.remove_prefix(colon + 1);
    const std::size_t first = line.find_first_not_of(" \t");
    // The result is a view into the file's text and lives no longer than that. The first matching
    // line wins, and an empty value looks the same as a missing key.
    return first == std::string_view::npos ? std::string_view{} : line.substr(first);
  }
  return {};
}

// Compares whole words, so "fp" is not found inside "fphp".
bool hasWord(std::string_view words, std::string_view word) {
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = words.size();
    if (words.substr(start, end - start) == word) return true;
    start = end + 1;
  }
  return false;
}

// x86 lists "fpu" among its flags; ARM lists "fp" among its features.
bool hasFloatingPointUnit(std::string_view cpuinfo) {
  return hasWord(valueOf(cpuinfo, "flags"), "fpu") || hasWord(valueOf(cpuinfo, "Features"), "fp");
}

std::uint64_t availableMemoryBytes(std::string_view meminfo) {
  std::string_view kilobytes = valueOf(meminfo, "MemAvailable");
  // Older kernels have no MemAvailable line.
  if (kilobytes.empty()) kilobytes = valueOf(meminfo, "MemFree");
  std::uint64_t value = 0;
  // Parsing stops at the blank before the unit: "16384 kB" gives 16384, returned as 16777216
  // bytes. Without a number the value stays 0.
  std::from_chars(kilobytes.data(), kilobytes.data() + kilobytes.size(), value);
  return value * 1024;
}

unsigned freeHandlesPercent(std::uint64_t open, std::uint64_t limit) {
  // Zero stands for an unknown limit and counts as all free.
  if (limit == 0) return 100;
  // More files can be open than a limit lowered later, and the unsigned subtraction below would
  // wrap.
  if (open >= limit) return 0;
  // Rounds down: 256 open of 1024 leaves 75.
  return static_cast<unsigned>((limit - open) * 100 / limit);
}

std::string fileText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  // Files under /proc report a size of zero, so the text is streamed to its end. A file that does
  // not open gives an empty text.
  text << file.rdbuf();
  return text.str();
}

std::uint64_t openFileCount() {
  std::error_code error;
  std::uint64_t count = 0;
  // An error ends the walk and keeps the count reached so far.
  for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error)) {
    ++count;
  }
  return count > 0 ? count - 1 : 0;  // the listing's own handle is not the program's
}

}  // namespace

kit::SystemFigures systemFiguresFrom(const SystemSources& sources) {
  kit::SystemFigures figures{};
  figures.systemName = sources.systemName.empty() ? "Linux" : sources.systemName;
  figures.systemVersion = versionOf(sources.kernelRelease);
  figures.libraryName = "glibc";
  figures.libraryVersion = versionOf(sources.libcVersion);
  figures.enhancedMode = true;  // always a protected-mode, paged system
  figures.coprocessor = hasFloatingPointUnit(sources.cpuinfo);
  figures.freeMemoryBytes = availableMemoryBytes(sources.meminfo);
  figures.freeResourcesPercent = freeHandlesPercent(sources.openFiles, sources.openFileLimit);
  return figures;
}

SystemSources readSystemSources() {
  SystemSources sources;
  utsname names{};
  if (uname(&names) == 0) {
    sources.systemName = names.sysname;
    sources.kernelRelease = names.release;
  }
  sources.libcVersion = gnu_get_libc_version();
  sources.cpuinfo = fileText("/proc/cpuinfo");
  sources.meminfo = fileText("/proc/meminfo");
  sources.openFiles = openFileCount();
  rlimit limit{};
  // An unlimited number is left at 0 like an unknown one; multiplied by 100 it would overflow.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    sources.openFileLimit = limit.rlim_cur;
  }
  return sources;
}

}  // namespace qav94::desktop
