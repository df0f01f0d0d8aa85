#pragma once
// The one exception the engine raises. Its message is Portuguese, in Windows-1252, and names what
// is wrong: the file, the column, the position in the statement.

#include <new>
#include <stdexcept>
#include <string>

#include "text/encoding.hpp"

namespace qav94::engine {

class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// Runs `work`; memory running out inside it becomes an EngineError saying so, for `task` ("abrir a
// tabela QAV941.DBF", program text), instead of a bare std::bad_alloc.
template <typename Work>
decltype(auto) whileMemoryLasts(const std::string& task, Work&& work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    throw EngineError(text::ansi("Memória insuficiente para ") + task);
  }
}

}  // namespace qav94::engine
