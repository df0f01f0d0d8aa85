#pragma once
// The kit's callers name the path conversions here; they live in text/, below the engine too.

#include "text/path_text.hpp"

namespace qav94::kit {

using text::hostPath;
using text::programPathText;

}  // namespace qav94::kit
