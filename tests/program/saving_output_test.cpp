// An output written on its own thread before the user has agreed to it: completed, the gauge and
// the cursor follow its rows and its files replace the old ones together; dropped, it stops (or,
// working on its own by then, ends alone) and leaves the folder as it was; its error comes out
// of complete() with nothing replaced.

#include "result/saving_output.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kit/application.hpp"
#include "kit/form.hpp"
#include "kit/scripted_platform.hpp"
#include "numbered_answer.hpp"
#include "tests/support/table_files.hpp"

namespace qav94::program {
namespace {

using qav94::testing::readFile;
using qav94::testing::writeFile;

class SavingOutputTest : public ::testing::Test {
 protected:
  qav94::testing::ScratchDirectory tables;
  qav94::testing::ScratchDirectory out;
  kit::ScriptedPlatform platform;
  kit::Application app{platform};
  kit::Form form{app, "FRESULTADO"};
  kit::Gauge gauge{form, "Gauge1"};
  request::Query query;

  void answerOf(int records) {
    openNumberedAnswer(query, tables, records);
    platform.clearRecords();
  }

  std::vector<int> gaugeSteps() const {
    std::vector<int> steps;
    for (const auto& repaint : platform.repaints()) steps.push_back(repaint.progress);
    return steps;
  }

  std::vector<std::string> namesInOut() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SavingOutputTest, CompletedTheGaugeAndCursorFollowItsRowsAndItsFilesTakeTheirPlaces) {
  for (const int records : {0, 1, 33, 700}) {
    SCOPED_TRACE("records " + std::to_string(records));
    answerOf(records);
    writeFile(out / "a.TXT", "old a");
    SavingOutput output(static_cast<std::size_t>(records), [&](SavingOutput::Writing& saving) {
      ReplacingFile& a = saving.file(out / "a.TXT", "a.TXT");
      for (int row = 0; row < records; ++row) {
        a.write(std::to_string(row) + "\n");
        if (row % 100 == 99 || row + 1 == records) saving.reached(static_cast<std::size_t>(row + 1));
      }
      a.finish();
      ReplacingFile& b = saving.file(out / "a.LAY", "a.LAY");
      b.write("layout");
      b.finish();
    });
    output.complete(query, gauge);

    std::string expected;
    for (int row = 0; row < records; ++row) expected += std::to_string(row) + "\n";
    EXPECT_EQ(readFile(out / "a.TXT"), expected);
    EXPECT_EQ(readFile(out / "a.LAY"), "layout");
    EXPECT_EQ(namesInOut(), (std::vector<std::string>{"a.LAY", "a.TXT"}));
    // A step a record, back at 0 after the last; one that leaves the gauge where it is paints
    // nothing.
    std::vector<int> steps;
    for (int i = 1; i <= records; ++i)
      if (records > 1) steps.push_back(i % records);
    EXPECT_EQ(gaugeSteps(), steps);
    EXPECT_TRUE(records == 0 || query.eof());
  }
}

TEST_F(SavingOutputTest, DroppedItStopsAtItsNextBlockAndLeavesTheOldFile) {
  answerOf(10);
  writeFile(out / "a.csv", "old");
  constexpr std::size_t kEndless = 1'000'000'000;
  std::atomic<std::size_t> blocks = 0;
  std::promise<void> begun;
  {
    SavingOutput output(10, [&](SavingOutput::Writing& saving) {
      saving.file(out / "a.csv", "a.csv").write("new");
      begun.set_value();
      while (blocks < kEndless) saving.reached(++blocks % 10);
    });
    begun.get_future().wait();
  }
  EXPECT_LT(blocks, kEndless);
  EXPECT_EQ(namesInOut(), std::vector<std::string>{"a.csv"});
  EXPECT_EQ(readFile(out / "a.csv"), "old");
  EXPECT_TRUE(gaugeSteps().empty());
}

// A workbook's last part, the library's close, reads nothing of the answer and cannot be stopped:
// dropped then ("Não" while it compresses), the output lets the writing end on its own.
TEST_F(SavingOutputTest, DroppedOnceItWorksOnItsOwnItIsNotWaitedForAndItsFileGoesWhenItEnds) {
  answerOf(10);
  writeFile(out / "a.xlsx", "old");
  std::promise<void> alone, closed;
  std::shared_future<void> closing = closed.get_future().share();
  std::atomic<bool> ended = false;
  {
    SavingOutput output(10, [&](SavingOutput::Writing& saving) {
      saving.file(out / "a.xlsx", "a.xlsx").write("new");
      saving.reached(10);
      saving.ownWorkOnly();
      alone.set_value();
      closing.wait_for(std::chrono::seconds(10));  // the close; a drop that waited for it waits this long
      ended = true;
    });
    alone.get_future().wait();
  }
  EXPECT_FALSE(ended);
  closed.set_value();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (namesInOut().size() > 1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(ended);
  EXPECT_EQ(namesInOut(), std::vector<std::string>{"a.xlsx"});
  EXPECT_EQ(readFile(out / "a.xlsx"), "old");
}

TEST_F(SavingOutputTest, ItsErrorComesOutOfCompleteWithNoFileReplaced) {
  answerOf(10);
  writeFile(out / "a.TXT", "old a");
  writeFile(out / "a.LAY", "old b");
  {
    SavingOutput output(10, [&](SavingOutput::Writing& saving) {
      ReplacingFile& a = saving.file(out / "a.TXT", "a.TXT");
      a.write("new a");
      saving.reached(10);
      a.finish();
      saving.file(out / "a.LAY", "a.LAY");
      throw FileError("disco cheio");
    });
    EXPECT_THROW(
        {
          try {
            output.complete(query, gauge);
          } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), "disco cheio");
            throw;
          }
        },
        FileError);
  }
  EXPECT_EQ(namesInOut(), (std::vector<std::string>{"a.LAY", "a.TXT"}));
  EXPECT_EQ(readFile(out / "a.TXT"), "old a");
  EXPECT_EQ(readFile(out / "a.LAY"), "old b");
}

}  // namespace
}  // namespace qav94::program
