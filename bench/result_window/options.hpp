#pragma once
// The command line of result-window-bench.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qav94::bench {

inline constexpr const char* kUsage =
    "usage: result-window-bench DIR [--runs N] [--program-only] [--statement FILE] [--record FILE]\n"
    "  DIR               the folder of the country tables (mkdata --country DIR); the program runs there\n"
    "  --runs N          queries in this process, each followed by the engine alone (default 10; 0: start-up only)\n"
    "  --program-only    no engine runs\n"
    "  --statement FILE  writes the statement the program ran, one line each\n"
    "  --record FILE     appends the first query's figures (ms): to painted, to shown, box, shown to painted,\n"
    "                    close, and the first engine run unless --program-only\n";

struct Options {
  std::filesystem::path tables;
  int runs = 10;
  bool programOnly = false;
  std::optional<std::filesystem::path> statementFile;
  std::optional<std::filesystem::path> recordFile;
};

// From the arguments after the program's name. Paths come back absolute: the program changes its
// current directory to the tables. std::invalid_argument for anything else.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace qav94::bench
