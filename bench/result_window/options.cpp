/*
 * Parses the command line in one pass from left to right: an option with a value consumes the
 * argument after it, the first argument without a leading dash is the tables folder, and anything
 * else throws.
 */
#include "bench/result_window/options.hpp"

#include <charconv>
#include <stdexcept>

namespace qav94::bench {
namespace {

int runCount(const std::string& text) {
  int runs = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
  // Parsing stops at the first unusable character, so "10x" yields 10 with end at the x, and the
  // end check rejects it; empty or overflowing text sets error.
  if (error != std::errc() || end != text.data() + text.size() || runs < 0) {
    throw std::invalid_argument("--runs needs a count of 0 or more, not " + text);
  }
  return runs;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  bool haveTables = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto value = [&]() -> const std::string& {
      // Moves the loop's own index, so the value is not parsed again as an argument.
      if (++i >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
      return arguments[i];
    };
    if (argument == "--runs") {
      options.runs = runCount(value());
    } else if (argument == "--program-only") {
      options.programOnly = true;
    } else if (argument == "--statement") {
      options.statementFile = std::filesystem::absolute(value());
    } else if (argument == "--record") {
      options.recordFile = std::filesystem::absolute(value());
    } else if (!argument.starts_with('-') && !haveTables) {
      options.tables = std::filesystem::absolute(argument);
      haveTables = true;
    } else {
      throw std::invalid_argument("unknown argument " + argument);
    }
  }
  if (!haveTables) throw std::invalid_argument("the folder of the tables is missing");
  return options;
}

}  // namespace qav94::bench
