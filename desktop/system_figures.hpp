#pragma once
// The figures of the system-information window, taken from Linux: the system's name and kernel
// release and the C library's version where Windows and DOS stood, MemAvailable for free
// memory, and the share of the process's file-handle limit still unused for the free resources.

#include <cstdint>
#include <string>

#include "kit/platform.hpp"

namespace qav94::desktop {

// What the figures are read from, as text, so the parsing can be tested on any machine.
struct SystemSources {
  std::string systemName;     // uname -s, e.g. "Linux"
  std::string kernelRelease;  // uname -r, e.g. "6.1.0-18-amd64"
  std::string libcVersion;    // e.g. "2.36"
  std::string cpuinfo;        // /proc/cpuinfo
  std::string meminfo;        // /proc/meminfo
  std::uint64_t openFiles = 0;
  std::uint64_t openFileLimit = 0;  // soft RLIMIT_NOFILE; 0 when unknown
};

kit::SystemFigures systemFiguresFrom(const SystemSources& sources);

// Reads the sources of this machine and process.
SystemSources readSystemSources();

}  // namespace qav94::desktop
