#pragma once
// The temporary files a save makes beside its target: named with the program's prefix and a
// mark of the target's name, so that a name of any length the file system takes still leaves
// room for them, and those a killed save left behind are known at the next save of that target.

#include <filesystem>

namespace qav94::program {

struct TemporaryFile {
  int descriptor = -1;  // open for writing, holding the lock that marks the file in use
  std::filesystem::path path;
};

// Creates a new temporary file beside target, empty and locked while its descriptor (or a
// duplicate of it) is open; on failure the descriptor is -1 and errno says why.
TemporaryFile createTemporaryFile(const std::filesystem::path& target);

// Removes the temporary files of target's name that no running save holds: what a save that was
// killed left. Best effort: a folder that cannot be read is left as it is.
void removeStaleTemporaryFiles(const std::filesystem::path& target);

}  // namespace qav94::program
