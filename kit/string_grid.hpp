#pragma once
// A grid of text cells with fixed (heading) rows and columns, column widths, a current cell and
// a selection rectangle. Cells live in one vector of rows x columns, row by row, so a grid of
// 5 000 x 251 cells costs one string each and nothing more.

#include <functional>
#include <string>
#include <vector>

#include "kit/control.hpp"

namespace qav94::kit {

// Inclusive column and row bounds.
struct Selection {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

struct GridOptions {
  bool rangeSelect = false;
  bool editing = false;
  bool rowSelect = false;
  bool horizontalLines = true;
  bool verticalLines = true;
  friend bool operator==(const GridOptions&, const GridOptions&) = default;
};

class StringGrid : public Control {
 public:
  StringGrid(Form& owner, std::string name, Control* parent = nullptr);

  // Counts are at least 1. Setting a count discards the cells at and beyond it (a count of 0
  // discards them all) and keeps the others; a count at or below the fixed count of its kind
  // lowers the fixed count to count - 1. New cells are empty, new columns default width.
  int rowCount() const { return rowCount_; }
  void setRowCount(int rows);
  int colCount() const { return colCount_; }
  void setColCount(int cols);

  // A fixed count must stay below its count: 0 <= fixed < count, else kit::Error.
  int fixedRows() const { return fixedRows_; }
  void setFixedRows(int rows);
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int cols);

  // Column first, like the old Cells[col, row]; an index out of range is a kit::Error.
  const std::string& cell(int col, int row) const;
  void setCell(int col, int row, std::string text);

  // While an Update lives, cell writes tell nobody; when the last one ends, observers are told
  // Change::Cells once if any cell changed. A query's fill writes a million cells.
  class Update {
   public:
    explicit Update(StringGrid& grid);
    ~Update();
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    StringGrid& grid_;
  };

  int colWidth(int col) const;
  void setColWidth(int col, int width);
  int defaultColWidth() const { return defaultColWidth_; }
  // Resets every column to the new width.
  void setDefaultColWidth(int width);
  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultRowHeight(int height);

  // Fixed rows and columns are never part of the selection or the current cell: values are
  // clamped into the scrolling area. Setting the selection moves the current cell to its
  // bottom-right corner (where a drag from the top-left ends).
  Selection selection() const { return selection_; }
  void setSelection(Selection selection);
  // The current cell. Moving it makes it the whole selection.
  int col() const { return col_; }
  int row() const { return row_; }
  void setCol(int col);
  void setRow(int row);
  void setCurrentCell(int col, int row);

  // First scrolling row and column in view, clamped into the scrolling area.
  int topRow() const { return topRow_; }
  void setTopRow(int row);
  int leftCol() const { return leftCol_; }
  void setLeftCol(int col);

  const GridOptions& options() const { return options_; }
  void setOptions(GridOptions options);
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars scrollBars);

  std::function<void()> onClick;
  std::function<void()> onDblClick;

  // The user selected a range (clamped like setSelection), then onClick runs.
  void userSelect(Selection selection);
  // The user double-clicked the current cell.
  void userDoubleClick();
  void userScroll(int topRow, int leftCol);

 private:
  void resize(int cols, int rows);
  void checkCell(int col, int row) const;
  int clampCol(int col) const;
  int clampRow(int row) const;
  // Brings selection, current cell and scroll position back into the scrolling area.
  void settleSelection();

  int rowCount_ = 5;
  int colCount_ = 5;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  std::vector<std::string> cells_;
  int updates_ = 0;
  bool cellsChangedInUpdate_ = false;
  std::vector<int> colWidths_;
  Selection selection_{1, 1, 1, 1};
  int col_ = 1;
  int row_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
  GridOptions options_;
  ScrollBars scrollBars_ = ScrollBars::Both;
};

}  // namespace qav94::kit
