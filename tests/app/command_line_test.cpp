/*
 * Checks how the argument list becomes an action, an optional folder and a refusal text. A single
 * table of cases drives readCommandLine, and each failure prints the arguments of its case.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

namespace qav94::app {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsTheFolderAndTheTwoOptions) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::filesystem::path> folder;
  };
  // Options are recognised only before "--": "--help" alone asks for help, while {"--", "--help"}
  // runs with a folder of that name.
  const Case cases[] = {
      {{}, Action::Run, std::nullopt},
      {{"/dados/safra"}, Action::Run, "/dados/safra"},
      {{"--", "-pasta"}, Action::Run, "-pasta"},  // after "--" a name that looks like an option
      {{"-"}, Action::Run, "-"},
      {{"--help"}, Action::Help, std::nullopt},
      {{"dados", "-h"}, Action::Help, std::nullopt},  // help wins wherever it is
      {{"--version"}, Action::Version, std::nullopt},
      {{"--", "--help"}, Action::Run, "--help"},
      {{"-platform", "xcb"}, Action::Refuse, std::nullopt},  // no option of Qt's is taken
      {{"um", "dois"}, Action::Refuse, std::nullopt},
      {{""}, Action::Refuse, std::nullopt},
  };
  for (const Case& c : cases) {
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.folder, c.folder) << ::testing::PrintToString(c.arguments);
    // The refusal text must be filled exactly when the action is Refuse, so both a silent refusal
    // and a stray message fail.
    EXPECT_EQ(line.refusal.empty(), c.action != Action::Refuse) << ::testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace qav94::app
