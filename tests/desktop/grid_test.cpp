/*
 * Tests how a kit::StringGrid is shown through a Qt table: first GridModel alone, then the live
 * view on a shown form. The model and view hold just the scrolling cells, with the fixed rows and
 * columns moved to the headers, so fillResult's layout puts model cell (row, col) at grid row + 2,
 * column + 3. Grid changes reach the model when it is refreshed, so the view tests wait for the
 * new row count before they touch cells. User input then travels the other way, from view events
 * to the grid's selection, top row and click handlers.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "desktop/grid_model.hpp"
#include "desktop_fixture.hpp"
#include "kit/string_grid.hpp"

namespace qav94::desktop::test {
namespace {

// A form with one range-selecting grid whose handlers record what the program would hear.
class GridForm : public CountingForm {
 public:
  explicit GridForm(kit::Application& app) : CountingForm(app, "Grade") {
    setBounds(0, 0, 600, 400);
    StringGrid1.setBounds(8, 8, 560, 330);
    StringGrid1.setOptions({.rangeSelect = true});
    StringGrid1.onClick = [this] { ++clicks; };
    // Reads the grid's row while the double click is handled, so it shows whether the first
    // click's choice had already reached the grid.
    StringGrid1.onDblClick = [this] { doubleClickedRow = StringGrid1.row(); };
  }
  kit::StringGrid StringGrid1{*this, "StringGrid1"};
  int clicks = 0;
  // -1 is no grid row, so a double click that never arrives cannot pass for one.
  int doubleClickedRow = -1;
};

// A result of rows records and cols columns, laid out as the query fills it.
void fillResult(kit::StringGrid& grid, int rows, int cols) {
  // Emptying the grid first drops the fixed rows of an earlier result along with its cells.
  grid.setRowCount(0);
  grid.setColCount(0);
  // The two extra rows hold the headings: 5000 records make 5002 grid rows.
  grid.setRowCount(rows + 2);
  grid.setColCount(cols);
  grid.setFixedRows(2);
  grid.setFixedCols(3);
  for (int col = 0; col < cols; ++col) {
    grid.setCell(col, 0, "H" + std::to_string(col));
    grid.setCell(col, 1, "U" + std::to_string(col));
    // The fixed columns take 3 * 50 = 150 of the grid's 560 pixels, which leaves 410: at most
    // three whole columns of 130 fit beside them, and wider results must scroll.
    grid.setColWidth(col, col < 3 ? 50 : 130);
  }
  for (int row = 2; row < rows + 2; ++row) {
    // Each cell names its own grid column and row, fixed ones counted, so a wrong offset shows in
    // the text: "3:2" is the first scrolling cell.
    for (int col = 0; col < cols; ++col) grid.setCell(col, row, std::to_string(col) + ":" + std::to_string(row));
  }
}

class GridModelTest : public DesktopTest {
 protected:
  GridForm form{app};
  // Bound to a member of form, so it must stay declared after it.
  kit::StringGrid& grid = form.StringGrid1;
};

TEST_F(GridModelTest, DataReadsTheScrollingCellsWithinBoundsAndForItsRolesOnly) {
  fillResult(grid, 2, 5);
  GridModel model(grid);
  ASSERT_EQ(model.rowCount(), 2);
  ASSERT_EQ(model.columnCount(), 2);
  // Model (0, 0) is grid column 3, row 2; below, model (1, 1) is column 4, row 3.
  EXPECT_EQ(model.data(model.index(0, 0)), QVariant(QStringLiteral("3:2")));
  EXPECT_EQ(model.data(model.index(1, 1)), QVariant(QStringLiteral("4:3")));
  EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignLeft | Qt::AlignVCenter);
  for (int role : {int(Qt::DecorationRole), int(Qt::EditRole), int(Qt::ToolTipRole), int(Qt::UserRole)}) {
    EXPECT_FALSE(model.data(model.index(0, 0), role).isValid()) << role;
  }
  EXPECT_FALSE(model.data(QModelIndex()).isValid());
  EXPECT_FALSE(model.index(2, 0).isValid());
  EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  EXPECT_EQ(model.cellText(1, 0), QStringLiteral("H1"));
  // cellText takes the grid's column and row, fixed cells included. With five columns, 5 is the
  // first past the end.
  EXPECT_EQ(model.cellText(5, 0), QString());
  EXPECT_EQ(model.cellText(-1, 0), QString());
}

TEST_F(GridModelTest, TheModelSurvivesTheGridShrinkingBeforeItCatchesUp) {
  fillResult(grid, 3, 5);
  GridModel model(grid);
  // Grid column 4, row 4: a cell that is gone once the grid shrinks, while this index still points
  // at it.
  const QModelIndex lastCell = model.index(2, 1);
  grid.setRowCount(0);
  grid.setColCount(0);
  // Still the old shape until refreshed; reads outside the grid as it is now are empty.
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_FALSE(model.data(lastCell).isValid());
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  EXPECT_TRUE(model.refresh());
  EXPECT_EQ(resets.size(), 1);
  // A grid set to no rows and no columns still shows one cell, and its fixed rows are gone.
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.columnCount(), 1);
  EXPECT_EQ(model.fixedRows(), 0);
}

TEST_F(GridModelTest, ACellChangeIsADataChangeNotAReset) {
  fillResult(grid, 2, 5);
  GridModel model(grid);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  grid.setCell(4, 3, "novo");
  // refresh returns true when the shape changed and the model was reset, false when cell changes
  // were enough. A reset would cost the view its selection.
  EXPECT_FALSE(model.refresh());
  EXPECT_EQ(resets.size(), 0);
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(model.data(model.index(1, 1)), QVariant(QStringLiteral("novo")));
}

class GridViewTest : public GridModelTest {
 protected:
  GridViewTest() {
    form.Show();
    settle();
  }

  QTableView& view() { return widgetAs<QTableView>(grid); }
  // Takes model coordinates and answers in viewport coordinates, so the mouse events go to the
  // viewport. The point depends on the scroll position and must be asked for again after a scroll.
  QPoint centreOf(int modelRow, int modelCol) {
    return view().visualRect(view().model()->index(modelRow, modelCol)).center();
  }
};

TEST_F(GridViewTest, AFullSizeResultOpensWithItsFixedRowsAndColumnsInTheHeaders) {
  fillResult(grid, 5000, 251);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 5000; }));
  EXPECT_EQ(view().model()->columnCount(), 248);
  QHeaderView& top = *view().horizontalHeader();
  QHeaderView& side = *view().verticalHeader();
  EXPECT_TRUE(top.isVisible());
  EXPECT_TRUE(side.isVisible());
  EXPECT_EQ(top.height(), 2 * grid.defaultRowHeight());
  EXPECT_EQ(side.width(), 3 * 50);
  EXPECT_EQ(top.sectionSize(0), 130);
  EXPECT_EQ(side.sectionSize(0), grid.defaultRowHeight());
  // The corner where the fixed rows and columns meet is drawn as fixed cells.
  const QImage picture = view().grab().toImage();
  // 20 pixels left of the column headings and 10 below their top: inside the third fixed column
  // and the heading rows.
  const QPoint inCorner = view().mapFromGlobal(view().horizontalHeader()->mapToGlobal(QPoint(0, 0))) - QPoint(20, -10);
  EXPECT_EQ(picture.pixelColor(inCorner), QColor(192, 192, 192));
  saveScreenshot(platform.windowOf(form), QStringLiteral("grid"));
  // The first scrolling cell sits right of and below the fixed ones.
  EXPECT_EQ(view().indexAt(QPoint(1, 1)), view().model()->index(0, 0));
  EXPECT_EQ(view().indexAt(QPoint(1, 1)).data().toString(), QStringLiteral("3:2"));

  grid.setRowCount(0);
  grid.setColCount(0);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 1; }));
  EXPECT_FALSE(top.isVisible());
  EXPECT_FALSE(side.isVisible());
}

TEST_F(GridViewTest, ADraggedRangeReachesTheGridOnceWithTheFixedCellsCounted) {
  fillResult(grid, 20, 8);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 20; }));
  QWidget* cells = view().viewport();
  QTest::mousePress(cells, Qt::LeftButton, {}, centreOf(1, 0));
  QTest::mouseMove(cells, centreOf(2, 1));
  QTest::mouseMove(cells, centreOf(3, 2));
  QTest::mouseRelease(cells, Qt::LeftButton, {}, centreOf(3, 2));
  ASSERT_TRUE(waitUntil([&] { return form.clicks > 0; }));
  // One more turn of the event loop, so that a second, unwanted click would be counted before the
  // check.
  processEvents();
  EXPECT_EQ(form.clicks, 1);
  // Left, top, right, bottom: model rows 1 to 3 and columns 0 to 2, moved by 2 and 3.
  EXPECT_EQ(grid.selection(), (kit::Selection{3, 3, 5, 5}));
}

TEST_F(GridViewTest, TheProgramsSelectionAndTopRowShowInTheView) {
  fillResult(grid, 200, 8);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 200; }));
  grid.setSelection({4, 10, 6, 12});
  grid.setTopRow(100);
  // Read without running the event loop: a selection set by the program must be in the view at
  // once.
  const QItemSelection shown = view().selectionModel()->selection();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].topLeft(), view().model()->index(8, 1));
  EXPECT_EQ(shown[0].bottomRight(), view().model()->index(10, 3));
  // Top row 100 less the two fixed rows. The program's own changes must not fire onClick either,
  // as the next check shows.
  EXPECT_EQ(view().verticalScrollBar()->value(), 98);
  EXPECT_EQ(form.clicks, 0);
}

TEST_F(GridViewTest, ADoubleClickActsOnTheCellItsFirstClickChose) {
  fillResult(grid, 20, 8);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 20; }));
  doubleClick(view().viewport(), centreOf(4, 0));
  // Model row 4 plus the two fixed rows.
  EXPECT_EQ(form.doubleClickedRow, 6);
}

// The grid hears of a scroll after the event that made it: that report must not put the grid's
// older selection back over the range the user is still making.
TEST_F(GridViewTest, ARangeDraggedAcrossAScrollKeepsItsCellsAndThePlaceScrolledTo) {
  fillResult(grid, 23, 4);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 23; }));
  view().verticalScrollBar()->setValue(5);
  ASSERT_TRUE(waitUntil([&] { return grid.topRow() == 7; }));
  QWidget* cells = view().viewport();
  QTest::mousePress(cells, Qt::LeftButton, {}, centreOf(6, 0));
  QTest::mouseMove(cells, centreOf(7, 0));
  // The view scrolls on while the button is held, as it does when the pointer nears its edge.
  view().verticalScrollBar()->setValue(8);
  // Waiting here lets the scroll report reach the grid while the button is still down, which is
  // the moment the range could be lost.
  ASSERT_TRUE(waitUntil([&] { return grid.topRow() == 10; }));
  processEvents();
  QTest::mouseMove(cells, centreOf(12, 0));
  QTest::mouseRelease(cells, Qt::LeftButton, {}, centreOf(12, 0));
  ASSERT_TRUE(waitUntil([&] { return form.clicks > 0; }));
  processEvents();
  // Pressed on model row 6 and released on row 12, so grid rows 8 to 14 in column 3.
  EXPECT_EQ(grid.selection(), (kit::Selection{3, 8, 3, 14}));
  EXPECT_EQ(view().verticalScrollBar()->value(), 8);
  EXPECT_EQ(view().horizontalScrollBar()->value(), 0);
  EXPECT_EQ(view().selectionModel()->selection().size(), 1);
}

TEST_F(GridViewTest, AKeyboardRangeGrowsPastTheColumnsInView) {
  fillResult(grid, 5, 15);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 5; }));
  QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, centreOf(0, 0));
  processEvents();
  for (int press = 1; press <= 10; ++press) {
    QTest::keyClick(&view(), Qt::Key_Right, Qt::ShiftModifier);
    processEvents();
    // The anchor stays at column 3 and only the right edge moves: after press 10 it is column 13
    // of 0 to 14. Checking after each press catches a range that breaks when the view starts to
    // scroll.
    ASSERT_EQ(grid.selection(), (kit::Selection{3, 2, 3 + press, 2})) << "after press " << press;
  }
  EXPECT_GT(grid.leftCol(), 3);
  EXPECT_EQ(grid.leftCol(), view().horizontalScrollBar()->value() + 3);
}

TEST_F(GridViewTest, ScrolledToTheEndTheCellsStartAtAWholeColumn) {
  fillResult(grid, 5, 8);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 5; }));
  QScrollBar& bar = *view().horizontalScrollBar();
  ASSERT_GT(bar.maximum(), 0);
  // The bar counts whole columns, so its value is also the index of the first column shown; its
  // maximum is where a view might align the last column's right edge instead.
  for (int first : {1, bar.maximum()}) {
    bar.setValue(first);
    processEvents();
    EXPECT_EQ(view().columnViewportPosition(first), 0) << first;
    // The headings must scroll by the same distance as the cells, or they would stand over the
    // wrong columns.
    EXPECT_EQ(view().horizontalHeader()->offset(), view().horizontalHeader()->sectionPosition(first)) << first;
    EXPECT_EQ(view().indexAt(QPoint(1, 1)).column(), first) << first;
  }
  saveScreenshot(platform.windowOf(form), QStringLiteral("grid-scrolled-to-end"));
}

// Scrolled to the bottom the last row is whole and the first one too, as in the old grid; and it
// stays so when the cells' area changes size there (the window framed anew by the window
// manager, a scroll bar coming or going): the last row never ends under the horizontal bar.
TEST_F(GridViewTest, ScrolledToTheBottomTheRowsAreWholeAndTheLastStaysInView) {
  fillResult(grid, 40, 8);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 40; }));
  QScrollBar& bar = *view().verticalScrollBar();
  ASSERT_GT(bar.maximum(), 0);
  const int last = 39;
  for (int first : {1, bar.maximum()}) {
    bar.setValue(first);
    processEvents();
    EXPECT_EQ(view().rowViewportPosition(first), 0) << first;
    EXPECT_EQ(view().indexAt(QPoint(1, 1)).row(), first) << first;
  }
  EXPECT_LE(view().rowViewportPosition(last) + view().rowHeight(last), view().viewport()->height());
  saveScreenshot(platform.windowOf(form), QStringLiteral("grid-scrolled-to-bottom"));
  // One pixel less and one more than the form's 330, with the bar still at its maximum from the
  // loop above.
  for (int height : {329, 331}) {
    grid.setBounds(8, 8, 560, height);
    processEvents();
    ASSERT_EQ(bar.value(), bar.maximum()) << height;
    EXPECT_LE(view().rowViewportPosition(last) + view().rowHeight(last), view().viewport()->height()) << height;
    EXPECT_EQ(view().rowViewportPosition(bar.value()), 0) << height;
  }
}

TEST_F(GridViewTest, UserScrollingIsToldToTheGrid) {
  fillResult(grid, 200, 8);
  ASSERT_TRUE(waitUntil([&] { return view().model()->rowCount() == 200; }));
  view().verticalScrollBar()->setValue(40);
  // The grid counts its two fixed rows, so bar value 40 is top row 42.
  EXPECT_TRUE(waitUntil([&] { return grid.topRow() == 42; }));
}

}  // namespace
}  // namespace qav94::desktop::test
