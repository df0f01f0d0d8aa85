// The save's loop over the answer's rows: whatever the number of threads that make the blocks
// and however the rows fall into blocks, every row reaches the writer once and in order, with
// one gauge step a record; an error in making or writing a block ends the loop with that error.

#include "result/row_blocks.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/application.hpp"
#include "kit/form.hpp"
#include "kit/scripted_platform.hpp"
#include "tests/support/table_files.hpp"
#include "text/path_text.hpp"

namespace qav94::program {
namespace {

class RowBlocksTest : public ::testing::Test {
 protected:
  qav94::testing::ScratchDirectory tables;
  kit::ScriptedPlatform platform;
  kit::Application app{platform};
  kit::Form form{app, "FRESULTADO"};
  kit::Gauge gauge{form, "Gauge1"};
  request::Query query;

  // An answer of `records` rows, each its number as COD_ITEM.
  void answerOf(int records) {
    qav94::testing::Rows rows;
    for (int i = 0; i < records; ++i) rows.push_back({std::to_string(i)});
    qav94::testing::writeTable(tables / "T.DBF", {{"COD_ITEM", 'N', 6}}, rows);
    query.close();
    query.setDatabaseName(text::programPathText(tables.path()));
    query.sql() = {"SELECT * FROM \"T.DBF\""};
    query.open();
    platform.clearRecords();
  }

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

  std::vector<int> gaugeSteps() const {
    std::vector<int> steps;
    for (const auto& repaint : platform.repaints()) steps.push_back(repaint.progress);
    return steps;
  }
};

TEST_F(RowBlocksTest, EveryRowIsWrittenOnceInOrderWithAGaugeStepEachAtAnyThreadCount) {
  // Around the first blocks' sizes (32, 64, 128 rows) and past several whole blocks.
  for (const int records : {0, 1, 31, 32, 33, 96, 97, 480, 700}) {
    answerOf(records);
    for (const std::size_t threads : {0, 1, 3, 8}) {
      SCOPED_TRACE("records " + std::to_string(records) + ", threads " + std::to_string(threads));
      platform.clearRecords();
      std::string written;
      RowBlocks<std::string>(
          query,
          [this](std::size_t first, std::size_t last, std::string& block) {
            block.clear();  // it may hold an earlier block
            block += blockOf(first, last);
          },
          threads)
          .writeInOrder(query, gauge, [&](const std::string& block) { written += block; });
      EXPECT_EQ(written, allRows(records));
      // A step that leaves the gauge where it is (the one record of a single-row answer) paints
      // nothing.
      std::vector<int> expected;
      for (int i = 1; i <= records; ++i)
        if (records > 1) expected.push_back(i % records);
      EXPECT_EQ(gaugeSteps(), expected);
      EXPECT_TRUE(records == 0 || query.eof());
    }
  }
}

TEST_F(RowBlocksTest, AnErrorInMakingOrWritingABlockEndsTheSaveWithItAfterTheBlocksBefore) {
  answerOf(700);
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
    EXPECT_THROW(failing.writeInOrder(query, gauge, [&](const std::string& block) { written += block; }),
                 std::runtime_error);
    EXPECT_EQ(written, allRows(224));

    // The second write fails: nothing more is asked of the writer.
    int writes = 0;
    RowBlocks<std::string> whole(
        query, [this](std::size_t first, std::size_t last, std::string& block) { block = blockOf(first, last); },
        threads);
    EXPECT_THROW(whole.writeInOrder(query, gauge,
                                    [&](const std::string&) {
                                      if (++writes == 2) throw std::runtime_error("disk full");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(writes, 2);
  }
}

}  // namespace
}  // namespace qav94::program
