/*
 * Checks a string grid's cells, fixed rows and columns, widths, selection and change notices by
 * calling it directly and reading its state back. Columns come before rows in cell calls, and
 * selections are given as left, top, right, bottom. Several tests rely on the state of a new grid:
 * five rows, one fixed row and column, and a column width of 64. Counts have to be set before
 * cells are written or larger fixed counts are asked for, because calls outside the current size
 * throw.
 */
#include "kit/string_grid.hpp"

#include <gtest/gtest.h>

#include "kit/error.hpp"
#include "kit/scripted_platform.hpp"
#include "test_form.hpp"

namespace qav94::kit {
namespace {

class StringGridTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Application app{platform};
  test::Log log;
  test::LoggingForm form{app, "FRESULTADO", log};
  StringGrid grid{form, "StringGrid1"};

  // Sizes the grid before writing, since setCell() refuses a cell outside it. Each text names its
  // own place, such as "3,1" for column 3, row 1, so a cell that moved would show.
  void fill(int cols, int rows) {
    grid.setRowCount(rows);
    grid.setColCount(cols);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) grid.setCell(col, row, std::to_string(col) + "," + std::to_string(row));
    }
  }
};

TEST_F(StringGridTest, CellsSurviveShrinkAndGrowWhereTheyStillFit) {
  fill(4, 5);
  grid.setColCount(2);
  grid.setRowCount(3);
  grid.setColCount(6);
  grid.setRowCount(7);
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Only the area inside the smallest size survives: cell (1,2) keeps "1,2", while (2,0) comes
      // back empty although the grid was regrown past it.
      const bool kept = col < 2 && row < 3;
      EXPECT_EQ(grid.cell(col, row), kept ? std::to_string(col) + "," + std::to_string(row) : "") << col << "," << row;
    }
  }
}

TEST_F(StringGridTest, CountsOfZeroLeaveOneEmptyCellAndNoFixedRowsOrColumns) {
  fill(5, 4);
  grid.setFixedRows(2);
  grid.setFixedCols(3);
  grid.setRowCount(0);
  grid.setColCount(0);
  // A count of zero is taken as one. With a single row and column no fixed one can stay below the
  // count, so both fixed counts drop to 0.
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(grid.colCount(), 1);
  EXPECT_EQ(grid.fixedRows(), 0);
  EXPECT_EQ(grid.fixedCols(), 0);
  EXPECT_EQ(grid.cell(0, 0), "");
  // Growing again brings back no cell of the earlier content.
  grid.setRowCount(4);
  grid.setColCount(5);
  // This cell held "4,3" before. Cell (0,0) is empty too, although an ordinary shrink to one cell
  // would have kept it.
  EXPECT_EQ(grid.cell(4, 3), "");
  EXPECT_EQ(grid.cell(0, 0), "");
}

TEST_F(StringGridTest, FixedCountsMustStayBelowTheirCounts) {
  grid.setRowCount(3);
  grid.setColCount(3);
  EXPECT_THROW(grid.setFixedCols(3), Error);  // three result columns cannot carry three fixed ones
  EXPECT_THROW(grid.setFixedRows(3), Error);
  EXPECT_THROW(grid.setFixedRows(-1), Error);
  // The refused calls leave the starting value of 1 in place.
  EXPECT_EQ(grid.fixedCols(), 1);
  EXPECT_EQ(grid.fixedRows(), 1);
  grid.setFixedRows(2);
  // The fourth column has to exist before three can be fixed.
  grid.setColCount(4);
  grid.setFixedCols(3);
  EXPECT_EQ(grid.fixedCols(), 3);
  // Shrinking the count lowers the fixed count that no longer fits.
  grid.setColCount(2);
  EXPECT_EQ(grid.fixedCols(), 1);
}

TEST_F(StringGridTest, CellAndWidthAccessOutsideTheGridIsAnError) {
  grid.setColCount(2);
  grid.setRowCount(2);
  EXPECT_THROW(grid.cell(2, 0), Error);
  EXPECT_THROW(grid.setCell(0, 2, "x"), Error);
  EXPECT_THROW(grid.setColWidth(-1, 10), Error);
}

TEST_F(StringGridTest, ColumnWidthsFollowTheDefaultAndNewColumnsTakeIt) {
  grid.setColCount(3);
  EXPECT_EQ(grid.colWidth(2), 64);
  grid.setDefaultColWidth(105);
  grid.setColWidth(0, 20);
  grid.setColCount(5);
  EXPECT_EQ(grid.colWidth(0), 20);
  EXPECT_EQ(grid.colWidth(4), 105);
  // Setting the value it already has still counts: column 0 loses its own width of 20.
  grid.setDefaultColWidth(105);  // resets every column to the default
  EXPECT_EQ(grid.colWidth(0), 105);
}

TEST_F(StringGridTest, SelectionAndCurrentCellNeverTakeFixedCells) {
  grid.setRowCount(10);
  grid.setColCount(8);
  grid.setFixedRows(2);
  grid.setFixedCols(3);
  struct Case {
    Selection asked, got;
  };
  // With these counts the free cells are columns 3 to 7 and rows 2 to 9. Corners are put in order
  // and each is moved into that area, so {7, 9, 20, 30} shrinks to the last cell.
  const Case cases[] = {
      {{0, 0, 5, 6}, {3, 2, 5, 6}},    // drag that starts over the headings
      {{6, 8, 4, 3}, {4, 3, 6, 8}},    // drag from bottom-right to top-left
      {{7, 9, 20, 30}, {7, 9, 7, 9}},  // beyond the last cell
      {{1, 1, 1, 1}, {3, 2, 3, 2}},    // a fixed cell alone
  };
  for (const Case& c : cases) {
    grid.userSelect(c.asked);
    EXPECT_EQ(grid.selection(), c.got);
    // The current cell is the bottom-right corner of the ordered rectangle, even for the drag that
    // ended at its top left.
    EXPECT_EQ(grid.col(), c.got.right);
    EXPECT_EQ(grid.row(), c.got.bottom);
  }
  grid.setCurrentCell(5, 4);
  EXPECT_EQ(grid.selection(), (Selection{5, 4, 5, 4}));
  // Rows 0 to 3 remain, so row 4 becomes 3 while column 5 stays.
  grid.setRowCount(4);  // the current row is gone: the cell moves into the grid
  EXPECT_EQ(grid.selection(), (Selection{5, 3, 5, 3}));
  // The first scrolled row cannot be a fixed one, so 0 is raised to 2.
  grid.setTopRow(0);
  EXPECT_EQ(grid.topRow(), 2);
}

TEST_F(StringGridTest, ObserversHearOncePerRealChange) {
  int cells = 0;
  int selections = 0;
  grid.observe([&](const Control&, Change change) {
    if (change == Change::Cells) ++cells;
    if (change == Change::Selection) ++selections;
  });
  grid.setRowCount(5);  // already 5
  grid.setCell(1, 1, "x");
  grid.setCell(1, 1, "x");
  grid.setColWidth(1, 64);  // already 64
  grid.setFixedRows(1);     // already 1
  EXPECT_EQ(cells, 1);
  grid.setSelection({2, 2, 3, 3});
  // Corners are ordered before the comparison, so this equals {2, 2, 3, 3} and is not reported.
  grid.setSelection({3, 3, 2, 2});  // the same rectangle
  EXPECT_EQ(selections, 1);
}

TEST_F(StringGridTest, AnUpdateTellsItsCellWritesOnceWhenTheLastOneEnds) {
  int cells = 0;
  grid.observe([&](const Control&, Change change) { cells += change == Change::Cells; });
  {
    // Updates nest: the end of inner reports nothing because outer is still open. Writes take
    // effect at once and only the notice waits, so code reading inside an update sees the new
    // text.
    StringGrid::Update outer(grid);
    {
      StringGrid::Update inner(grid);
      grid.setCell(1, 1, "a");
      grid.setCell(2, 2, "b");
    }
    EXPECT_EQ(cells, 0);
    EXPECT_EQ(grid.cell(2, 2), "b");
  }
  EXPECT_EQ(cells, 1);
  {
    // An update that changed nothing ends silently.
    StringGrid::Update same(grid);
    grid.setCell(1, 1, "a");  // no real change
  }
  EXPECT_EQ(cells, 1);
  grid.setCell(1, 1, "c");  // outside an update, told at once again
  EXPECT_EQ(cells, 2);
}

}  // namespace
}  // namespace qav94::kit
