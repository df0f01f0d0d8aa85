// A query from the toolbar to the result window and back, on the desktop.

#include <QHeaderView>
#include <QTableView>

#include "desktop/grid_model.hpp"
#include "query_fixture.hpp"

namespace qav94::desktop::test {
namespace {

// The answer is checked from inside the click that asks for it. A zero timer queued beforehand
// runs the checks while the result window is open, then presses its button; the lines after the
// click see the state once it has closed.
TEST_F(QueryTest, TheResultWindowShowsTheAnswerUnderItsFixedHeadingRowsAndColumns) {
  runProgram([this] {
    goToToolbar();
    chooseRequest(2);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      settle();
      const kit::StringGrid& grid = program.FRESULTADO.StringGrid1;
      auto& view = widgetAs<QTableView>(grid);
      const auto& model = static_cast<const GridModel&>(*view.model());
      shown = windowOf(program.FRESULTADO).isVisible();
      // The model leaves out the grid's two fixed rows, and may still be filling when the window
      // shows, hence the wait before anything is compared.
      ASSERT_TRUE(waitUntil([&] { return model.rowCount() == grid.rowCount() - 2; }));
      EXPECT_GT(model.rowCount(), 0);
      EXPECT_EQ(model.columnCount(), grid.colCount() - 3);
      // The heading and unit rows and the identification columns are the fixed cells.
      EXPECT_EQ(model.cellText(3, 0), toQString(grid.cell(3, 0)));
      EXPECT_FALSE(model.cellText(3, 0).isEmpty());
      EXPECT_EQ(view.horizontalHeader()->height(), 2 * grid.defaultRowHeight());
      // The three fixed columns share one vertical header, so section 0 of the view is grid column
      // 3.
      EXPECT_EQ(view.verticalHeader()->width(), grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2));
      EXPECT_EQ(view.horizontalHeader()->sectionSize(0), grid.colWidth(3));
      // Model indexes start past the fixed cells: (0, 0) here is grid column 3, row 2. cellText
      // above takes the grid's own coordinates instead.
      EXPECT_EQ(view.model()->index(0, 0).data().toString(), toQString(grid.cell(3, 2)));
      saveScreenshot(windowOf(program.FRESULTADO), QStringLiteral("result"));
      clickButton(program.FRESULTADO.BitBtn1);
    });
    clickSpeedButton(program.fundo2.SpeedButton4);
    EXPECT_TRUE(shown);
    settle();
    EXPECT_FALSE(windowOf(program.FRESULTADO).isVisible());
    EXPECT_EQ(app.activeForm(), &program.fundo2);
    EXPECT_TRUE(widgetOf(program.fundo2.Panel1).isVisible());
    EXPECT_FALSE(widgetOf(program.fundo2.Gauge1).isVisible());
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

}  // namespace
}  // namespace qav94::desktop::test
