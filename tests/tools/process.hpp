#pragma once
// Runs a tool as its own process, the way a user or a script runs it.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/table_files.hpp"

namespace qav94::tools::testing {

struct ProcessResult {
  int status = -1;  // exit status; -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// argv[0] is the program's path. Standard output and error are captured through files in
// `scratch`, so large answers cannot block on a full pipe.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch);

// The shared scratch folders and file helpers of the test suites.
using qav94::testing::readFile;
using qav94::testing::ScratchDirectory;
using qav94::testing::writeFile;

}  // namespace qav94::tools::testing
