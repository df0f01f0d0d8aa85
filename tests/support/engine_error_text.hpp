#pragma once
// The text (UTF-8) of the engine error an operation raises, or "(no error)".

#include <functional>
#include <string>

#include "engine/error.hpp"
#include "text/encoding.hpp"

namespace qav94::testing {

inline std::string engineErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const engine::EngineError& e) {
    return text::toUtf8(e.what());
  }
  return "(no error)";
}

}  // namespace qav94::testing
