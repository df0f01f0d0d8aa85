// The save's loop over the answer's rows: whatever the number of threads that make the blocks
// and however the rows fall into blocks, every row reaches the writer once and in order, each
// block told as written once it is; an error in making or writing a block ends the loop with
// that error.

#include "result/row_blocks.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numbered_answer.hpp"
#include "tests/support/table_files.hpp"

namespace qav94::program {
namespace {

class RowBlocksTest : public ::testing::Test {
 protected:
  qav94::testing::ScratchDirectory tables;
  request::Query query;

  // Each block as its rows' texts, a line each.
  std::string blockOf(std::size_t first, std::size_t last) const {
    std::string text;
    for (std::size_t row = first; row < last; ++row) {
      query.appendFieldTextAt(row, 0, text);
      text += '\n';
    }
    return text;
  }

  static std::string allRows(int records) {
    std::string text;
    for (int i = 0; i < records; ++i) text += std::to_string(i) + '\n';
    return text;
  }
};

TEST_F(RowBlocksTest, EveryRowIsWrittenOnceInOrderEachBlockToldOnceWrittenAtAnyThreadCount) {
  // Around the first blocks' sizes (32, 64, 128 rows) and past several whole blocks.
  for (const int records : {0, 1, 31, 32, 33, 96, 97, 480, 700}) {
    openNumberedAnswer(query, tables, records);
    for (const std::size_t threads : {0, 1, 3, 8}) {
      SCOPED_TRACE("records " + std::to_string(records) + ", threads " + std::to_string(threads));
      std::string written;
      std::vector<std::size_t> told;  // rows written, as each block was told
      RowBlocks<std::string>(
          query,
          [this](std::size_t first, std::size_t last, std::string& block) {
            block.clear();  // it may hold an earlier block
            block += blockOf(first, last);
          },
          threads)
          .writeInOrder([&](const std::string& block) { written += block; },
                        [&](std::size_t rows) {
                          EXPECT_EQ(written, allRows(static_cast<int>(rows)));
                          told.push_back(rows);
                        });
      EXPECT_EQ(written, allRows(records));
      EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
      EXPECT_EQ(told.empty() ? 0 : told.back(), static_cast<std::size_t>(records));
    }
  }
}

TEST_F(RowBlocksTest, AnErrorInMakingOrWritingABlockEndsTheSaveWithItAfterTheBlocksBefore) {
  openNumberedAnswer(query, tables, 700);
  for (const std::size_t threads : {0, 1, 8}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    // The block of rows 224 to 479 cannot be made: the three blocks before it are written.
    std::string written;
    RowBlocks<std::string> failing(
        query,
        [this](std::size_t first, std::size_t last, std::string& block) {
          if (first == 224) throw std::runtime_error("no value");
          block = blockOf(first, last);
        },
        threads);
    EXPECT_THROW(failing.writeInOrder([&](const std::string& block) { written += block; }, [](std::size_t) {}),
                 std::runtime_error);
    EXPECT_EQ(written, allRows(224));

    // The second write fails: nothing more is asked of the writer.
    int writes = 0;
    RowBlocks<std::string> whole(
        query, [this](std::size_t first, std::size_t last, std::string& block) { block = blockOf(first, last); },
        threads);
    EXPECT_THROW(whole.writeInOrder(
                     [&](const std::string&) {
                       if (++writes == 2) throw std::runtime_error("disk full");
                     },
                     [](std::size_t) {}),
                 std::runtime_error);
    EXPECT_EQ(writes, 2);
  }
}

}  // namespace
}  // namespace qav94::program
