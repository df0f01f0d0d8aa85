#pragma once
// The one exception type of the form library: a refused operation (an index out of range, a
// grid count the grid cannot take, a modal showing of a visible form). The text is Windows-1252
// and reaches the user through the application's error box.

#include <stdexcept>
#include <string>

namespace qav94::kit {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qav94::kit
