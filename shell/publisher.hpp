#pragma once
// The publishing institution as the splash, the presentation and the system information name it.

#include <string>

namespace qav94::program {

// Its full name, in capitals (the splash).
std::string publisherName();
// The notice of the system-information window.
std::string publisherNotice();

}  // namespace qav94::program
