#include "shell/system_figures_text.hpp"

namespace qav94::program {

std::string versionText(const std::string& system, unsigned major, unsigned minor) {
  const std::string minorDigits = std::to_string(minor);
  return system + " " + std::to_string(major) + "." + (minorDigits.size() < 2 ? "0" : "") + minorDigits;
}

std::string freeMemoryText(std::uint64_t freeBytes) { return std::to_string(freeBytes / 1024) + "KB Livres"; }

std::string freeResourcesText(unsigned percent) { return std::to_string(percent) + "% Livre"; }

}  // namespace qav94::program
