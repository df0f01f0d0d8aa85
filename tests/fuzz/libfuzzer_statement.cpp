// libFuzzer's entry point for the statement target.
#include "tests/fuzz/fuzz_targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return qav94::fuzz::parseAndReprintStatement(data, size);
}
