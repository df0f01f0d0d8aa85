#pragma once
// The one exception the engine raises. Its message is Portuguese, in Windows-1252, and names what
// is wrong: the file, the column, the position in the statement.

#include <stdexcept>
#include <string>

namespace qav94::engine {

class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qav94::engine
