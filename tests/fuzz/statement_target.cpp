/*
 * Treats arbitrary bytes as a statement and checks that one which parses also survives being
 * printed and parsed again. A refusal by the engine is a normal result, while a changed tree
 * prints the input and aborts, so that a fuzzer or the test run notices it.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/error.hpp"
#include "tests/fuzz/fuzz_targets.hpp"
#include "tests/support/statement_dump.hpp"

namespace qav94::fuzz {

int parseAndReprintStatement(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string fault;
  try {
    fault = testing::roundTripFault(input);
  } catch (const engine::EngineError&) {
    return 0;  // rejected with a message: fine
  }
  if (!fault.empty()) {
    // The input has no terminating zero, so its length is passed as the precision, which printf
    // requires to be an int. Output stops early at a zero byte inside the input.
    std::fprintf(stderr, "statement round trip broken\n input: %.*s\n %s\n", static_cast<int>(input.size()),
                 input.data(), fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace qav94::fuzz
