#pragma once
// Runs a tool as its own process, the way a user or a script runs it.

#include <filesystem>
#include <string>
#include <vector>

namespace qav94::tools::testing {

struct ProcessResult {
  int status = -1;  // exit status; -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// argv[0] is the program's path. Standard output and error are captured through files in
// `scratch`, so large answers cannot block on a full pipe.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch);

// A fresh directory under the system's temporary directory, removed again on destruction.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readFileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace qav94::tools::testing
