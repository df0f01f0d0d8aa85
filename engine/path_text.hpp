#pragma once
// A file path as program text (Windows-1252), for messages.

#include <filesystem>
#include <string>

#include "text/encoding.hpp"

namespace qav94::engine {

inline std::string pathText(const std::filesystem::path& path) {
  return text::fromUtf8(path.string());
}

}  // namespace qav94::engine
