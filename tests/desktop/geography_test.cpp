// The geographic part of a request chosen on the desktop: the state list and the municipality
// list take the user's input while the geographic level dialog is modal, and the dialog comes
// back active when they close.

#include <filesystem>

#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTemporaryDir>

#include "program_fixture.hpp"
#include "tools/sample/acre_municipalities.hpp"
#include "tools/sample/sample_tables.hpp"

namespace qav94::desktop::test {
namespace {

class GeographyTest : public ProgramTest {
 protected:
  GeographyTest() {
    tools::writeAcreTables(folder.path().toStdString(), tools::acreMunicipalitiesTsv());
    std::filesystem::current_path(folder.path().toStdString());
  }
  ~GeographyTest() override { std::filesystem::current_path(startedIn_); }

  void clickLine(const kit::ListBox& list, int line) {
    auto& view = widgetAs<QListView>(list);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(line, 0)).center());
  }

  QTemporaryDir folder;
  std::filesystem::path startedIn_ = std::filesystem::current_path();
};

TEST_F(GeographyTest, TheSubWindowsTakeInputWhileTheLevelDialogIsModal) {
  program::TFNIVEL& level = program.FNIVEL;
  program::TFUFLIST& states = program.FUFLIST;
  program::Tfmunlist& municipalities = program.fmunlist;
  runProgram([&] {
    goToToolbar();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      settle();
      ASSERT_TRUE(level.modal());
      clickButton(level.Button2);
      clickButton(level.Button10);
      settle();
      ASSERT_TRUE(windowOf(states).isVisible());
      EXPECT_EQ(app.activeForm(), &states);
      // A click in the state list, while FNIVEL's modal loop runs.
      clickLine(states.ListBox1, 0);
      clickButton(states.Button1);
      EXPECT_EQ(states.ListBox2.count(), 1);
      saveScreenshot(windowOf(states), QStringLiteral("geography-state-list"));
      // The user goes back to the dialog, then to the state list: its pending choice is gone.
      windowOf(level).activateWindow();
      ASSERT_TRUE(waitUntil([&] { return app.activeForm() == &level; }));
      windowOf(states).activateWindow();
      ASSERT_TRUE(waitUntil([&] { return app.activeForm() == &states; }));
      EXPECT_EQ(states.ListBox2.count(), 0);
      clickLine(states.ListBox1, 0);
      clickButton(states.Button1);
      QTest::keyClick(&windowOf(states), Qt::Key_Return);
      settle();
      EXPECT_FALSE(windowOf(states).isVisible());
      EXPECT_EQ(app.activeForm(), &level);
      EXPECT_EQ(level.ListBox2.count(), 1);

      clickButton(level.Button3);
      clickButton(level.Button5);
      settle();
      ASSERT_TRUE(windowOf(municipalities).isVisible());
      EXPECT_EQ(app.activeForm(), &municipalities);
      auto& grid = widgetAs<QTableView>(municipalities.StringGrid1);
      ASSERT_TRUE(waitUntil([&] { return grid.model()->rowCount() == 22; }));
      typeText(&widgetAs<QLineEdit>(municipalities.Edit1), QStringLiteral("se"));
      processEvents();
      const int row = municipalities.StringGrid1.row();
      EXPECT_EQ(toQString(municipalities.StringGrid1.cell(0, row)), QStringLiteral("SENA MADUREIRA-AC"));
      EXPECT_EQ(grid.currentIndex().row(), row);
      // Acre's 22 rows fit the grid: the row is in view, and nothing scrolls.
      EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));
      clickButton(municipalities.Button1);
      EXPECT_EQ(municipalities.ListBox1.count(), 1);
      saveScreenshot(windowOf(municipalities), QStringLiteral("geography-municipality-list"));
      clickButton(municipalities.BitBtn1);
      settle();
      EXPECT_FALSE(windowOf(municipalities).isVisible());
      EXPECT_EQ(app.activeForm(), &level);
      EXPECT_FALSE(widgetOf(level.Panel1).isVisible());
      EXPECT_EQ(level.ListBox2.count(), 2);
      saveScreenshot(windowOf(level), QStringLiteral("geography-level"));
      ran = true;
      clickButton(level.BitBtn1);
    });
    clickSpeedButton(program.fundo2.SpeedButton6);
    EXPECT_TRUE(ran);
    settle();
    EXPECT_EQ(app.activeForm(), &program.fundo2);
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

// The municipality list left open behind the dialog by CANCELA goes when the dialog closes, so
// the next opening's modal loop does not find it open and block it.
TEST_F(GeographyTest, TheMunicipalityListTakesInputAgainAtTheNextOpening) {
  program::TFNIVEL& level = program.FNIVEL;
  program::Tfmunlist& municipalities = program.fmunlist;
  runProgram([&] {
    goToToolbar();
    QTimer::singleShot(0, [&] {
      settle();
      clickButton(level.Button3);
      saveScreenshot(windowOf(level), QStringLiteral("geography-level-panel"));
      clickButton(level.Button8);
      settle();
      saveScreenshot(windowOf(program.FUFLIST), QStringLiteral("geography-state-list-municipalities"));
      clickButton(program.FUFLIST.BitBtn2);
      settle();
      clickButton(level.Button3);
      clickButton(level.Button5);
      settle();
      clickButton(municipalities.BitBtn2);  // CANCELA: the window stays, behind the dialog
      settle();
      EXPECT_TRUE(windowOf(municipalities).isVisible());
      level.closeByCloseBox();
    });
    clickSpeedButton(program.fundo2.SpeedButton6);
    settle();
    EXPECT_FALSE(municipalities.visible());

    bool ran = false;
    QTimer::singleShot(0, [&] {
      settle();
      clickButton(level.Button3);
      clickButton(level.Button5);
      settle();
      ASSERT_EQ(app.activeForm(), &municipalities);
      typeText(&widgetAs<QLineEdit>(municipalities.Edit1), QStringLiteral("xa"));
      clickButton(municipalities.Button1);
      EXPECT_EQ(municipalities.ListBox1.items(), std::vector<std::string>{"XAPURI-AC"});
      ran = true;
      level.closeByCloseBox();
    });
    clickSpeedButton(program.fundo2.SpeedButton6);
    EXPECT_TRUE(ran);
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

// The dialog's close box, while the state list is open over it, takes the list along: left open it
// would sit hidden behind the maximised toolbar.
TEST_F(GeographyTest, ClosingTheLevelDialogByItsCloseBoxClosesTheOpenStateList) {
  program::TFNIVEL& level = program.FNIVEL;
  program::TFUFLIST& states = program.FUFLIST;
  runProgram([&] {
    goToToolbar();
    QTimer::singleShot(0, [&] {
      settle();
      clickButton(level.Button2);
      clickButton(level.Button10);
      settle();
      ASSERT_TRUE(windowOf(states).isVisible());
      windowOf(level).close();
    });
    clickSpeedButton(program.fundo2.SpeedButton6);
    settle();
    EXPECT_FALSE(level.visible());
    EXPECT_FALSE(states.visible());
    EXPECT_FALSE(windowOf(states).isVisible());
    EXPECT_EQ(app.activeForm(), &program.fundo2);
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

}  // namespace
}  // namespace qav94::desktop::test
