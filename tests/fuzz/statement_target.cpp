#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/error.hpp"
#include "engine/statement.hpp"
#include "tests/fuzz/fuzz_targets.hpp"

namespace qav94::fuzz {
namespace {

[[noreturn]] void brokenRoundTrip(std::string_view input, const std::string& printed, const std::string& detail) {
  std::fprintf(stderr, "statement round trip broken\n input: %.*s\n print: %s\n %s\n", static_cast<int>(input.size()),
               input.data(), printed.c_str(), detail.c_str());
  std::abort();
}

}  // namespace

int parseAndReprintStatement(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string printed;
  try {
    printed = engine::parseStatement(input).toString();
  } catch (const engine::EngineError&) {
    return 0;  // rejected with a message: fine
  }
  try {
    const std::string reprinted = engine::parseStatement(printed).toString();
    if (reprinted != printed) brokenRoundTrip(input, printed, "reprint: " + reprinted);
  } catch (const engine::EngineError& error) {
    brokenRoundTrip(input, printed, std::string("the print does not parse: ") + error.what());
  }
  return 0;
}

}  // namespace qav94::fuzz
