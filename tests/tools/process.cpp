/*
 * Starts a program with posix_spawn, waits for it to end, then reads back the two files that took
 * its output. The order matters: the files are complete only once the child has ended.
 */
#include "tests/tools/process.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qav94::tools::testing {

ProcessResult runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch) {
  const std::string outFile = (scratch / "process.out").string();
  const std::string errFile = (scratch / "process.err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // O_TRUNC drops the output of an earlier run, since the runs in one scratch folder share these
  // two file names.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  pid_t child = 0;
  // The error number is the return value, not errno, and the path is used as given, with no search
  // of PATH.
  const int spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  int wait = 0;
  if (waitpid(child, &wait, 0) != child) throw std::runtime_error("lost the process " + argv[0]);
  ProcessResult result;
  // WEXITSTATUS has a meaning only when WIFEXITED holds; a child ended by a signal gives -1.
  result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  result.out = readFile(outFile);
  result.err = readFile(errFile);
  return result;
}

}  // namespace qav94::tools::testing
