#pragma once
// The lines of the system-information window, in the formats the window always showed.

#include <cstdint>
#include <string>

namespace qav94::program {

// "Windows 3.10", "DOS 6.22": the minor number has at least two digits.
std::string versionText(const std::string& system, unsigned major, unsigned minor);
// Whole kilobytes followed by "KB Livres": "15234KB Livres".
std::string freeMemoryText(std::uint64_t freeBytes);
// "72% Livre".
std::string freeResourcesText(unsigned percent);

}  // namespace qav94::program
