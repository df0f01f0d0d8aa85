// Replays every committed corpus file through its fuzz target's entry function, under the test
// build's sanitizers: inputs that once found a fault keep guarding against its return.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_targets.hpp"

namespace qav94::fuzz {
namespace {

// corpus is both the folder below QAV94_FUZZ_CORPUS and the suffix of the test's name. GoogleTest
// accepts only letters, digits and underscores there, so the folder name must keep to them.
struct Target {
  const char* corpus;
  int (*entry)(const std::uint8_t*, std::size_t);
};

class CorpusReplay : public ::testing::TestWithParam<Target> {};

std::string corpusName(const ::testing::TestParamInfo<Target>& target) { return target.param.corpus; }

// The directory is read in no fixed order, so the files are sorted to make runs repeatable.
// Requiring three files keeps an empty folder from passing as a success.
TEST_P(CorpusReplay, EveryFileRunsThroughTheTarget) {
  const std::filesystem::path directory = std::filesystem::path(QAV94_FUZZ_CORPUS) / GetParam().corpus;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 3u) << "seed corpus missing in " << directory;

  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    // Binary mode keeps the bytes exactly as stored, with no line-end translation on any platform.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
  }
}

// A new fuzz target is replayed once it has an entry here and a corpus folder of that name.
INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values(Target{"dbf_reader", readDbfTable},
                                           Target{"statement", parseAndReprintStatement}),
                         corpusName);

}  // namespace
}  // namespace qav94::fuzz
