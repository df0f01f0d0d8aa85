/*
 * Formats system figures as display text, keeping no state.
 */
#include "shell/system_figures_text.hpp"

namespace qav94::program {

std::string versionText(const std::string& name, const std::string& version) {
  return version.empty() ? name : name + " " + version;
}

// The division drops the remainder: 2047 bytes give "1KB Livres".
std::string freeMemoryText(std::uint64_t freeBytes) { return std::to_string(freeBytes / 1024) + "KB Livres"; }

std::string freeResourcesText(unsigned percent) { return std::to_string(percent) + "% Livre"; }

}  // namespace qav94::program
