#pragma once
// The program's command line: `qav94 [PASTA]`, `--help`, `--version`. Read before the desktop
// starts, so the two informative options work without a display.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qav94::app {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::optional<std::filesystem::path> folder;  // the PASTA argument, when given
  std::string refusal;                          // UTF-8, for Refuse
};

// arguments: argv[1..], as given.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// UTF-8 texts for the terminal.
std::string usageText();
std::string versionText();

}  // namespace qav94::app
