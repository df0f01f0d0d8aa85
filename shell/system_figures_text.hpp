#pragma once
// The lines of the system-information window, in the formats the window always showed.

#include <cstdint>
#include <string>

namespace qav94::program {

// "Linux 6.1.0", "glibc 2.36"; the name alone when the version is unknown.
std::string versionText(const std::string& name, const std::string& version);
// Whole kilobytes followed by "KB Livres": "15234KB Livres".
std::string freeMemoryText(std::uint64_t freeBytes);
// "72% Livre".
std::string freeResourcesText(unsigned percent);

}  // namespace qav94::program
