/*
 * Keeps a table of texts in a single vector, where the cell at (col, row) has index row *
 * colCount_ + col. Changes of either count go through resize, which rebuilds whatever depends on
 * that index. Positions are clamped between the fixed counts and the last row or column, so a
 * change of those bounds must be followed by settleSelection. Cell writes notify directly unless
 * an Update is alive, in which case they only set a flag that the last Update reads when it ends.
 */
#include "kit/string_grid.hpp"

#include <algorithm>

#include "kit/error.hpp"
#include "text/encoding.hpp"

namespace qav94::kit {

// The vectors are sized from the default counts and width, which works because the header declares
// those members before cells_ and colWidths_: 25 empty cells and five widths of 64.
StringGrid::StringGrid(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::StringGrid),
      cells_(static_cast<std::size_t>(rowCount_ * colCount_)),
      colWidths_(static_cast<std::size_t>(colCount_), defaultColWidth_) {}

void StringGrid::resize(int cols, int rows) {
  // Cells at and beyond a requested count go, even when the grid keeps its minimum of one.
  const int keptCols = std::min(colCount_, std::max(cols, 0));
  const int keptRows = std::min(rowCount_, std::max(rows, 0));
  // Kept and new counts differ when 0 is requested: nothing is kept, yet one row or column remains
  // and must come out blank.
  const int newCols = std::max(cols, 1);
  const int newRows = std::max(rows, 1);
  // With the column count unchanged no cell changes its index, so the vector can grow or shrink in
  // place.
  if (newCols == colCount_) {
    cells_.resize(static_cast<std::size_t>(newCols) * static_cast<std::size_t>(newRows));
    // Matters for a request of 0 rows: shrinking leaves the old row 0 in the vector, and this fill
    // blanks it.
    if (keptRows < newRows) {
      std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(keptRows) * newCols, cells_.end(), std::string());
    }
  } else {
    // A new column count moves cells to other indexes: going from 5 to 7 columns, column 1 of row
    // 2 moves from 11 to 15. The source index needs the old colCount_, so the member is updated
    // only after the copy.
    std::vector<std::string> cells(static_cast<std::size_t>(newCols) * static_cast<std::size_t>(newRows));
    for (int row = 0; row < keptRows; ++row) {
      for (int col = 0; col < keptCols; ++col) {
        cells[static_cast<std::size_t>(row * newCols + col)] =
            std::move(cells_[static_cast<std::size_t>(row * colCount_ + col)]);
      }
    }
    cells_ = std::move(cells);
    colWidths_.resize(static_cast<std::size_t>(newCols), defaultColWidth_);
    // Shrinking to 0 columns leaves the old width of column 0 behind; it goes back to the default
    // here.
    if (keptCols < newCols) {
      std::fill(colWidths_.begin() + keptCols, colWidths_.end(), defaultColWidth_);
    }
  }
  colCount_ = newCols;
  rowCount_ = newRows;
  // Leaves at least one scrolling column and row, which the clamps rely on.
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
  notify(Change::Cells);
  // Has to follow the new counts and fixed counts, since clamping reads them.
  settleSelection();
}

void StringGrid::setRowCount(int rows) {
  // A request of 0 on a one-row grid differs from the count, so it passes and clears that row.
  if (rows == rowCount_) return;
  resize(colCount_, rows);
}

void StringGrid::setColCount(int cols) {
  if (cols == colCount_) return;
  resize(cols, rowCount_);
}

void StringGrid::setFixedRows(int rows) {
  if (rows < 0 || rows >= rowCount_) {
    throw Error(text::ansi("Número de linhas fixas (") + std::to_string(rows) +
                text::ansi(") precisa ser menor que o número de linhas (") + std::to_string(rowCount_) + ")");
  }
  // Raising the fixed rows from 1 to 2 moves a selection on row 1 down to row 2.
  if (assign(fixedRows_, rows, Change::Cells)) settleSelection();
}

void StringGrid::setFixedCols(int cols) {
  if (cols < 0 || cols >= colCount_) {
    throw Error(text::ansi("Número de colunas fixas (") + std::to_string(cols) +
                text::ansi(") precisa ser menor que o número de colunas (") + std::to_string(colCount_) + ")");
  }
  if (assign(fixedCols_, cols, Change::Cells)) settleSelection();
}

void StringGrid::checkCell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) {
    throw Error(text::ansi("Célula fora da grade (coluna ") + std::to_string(col) + ", linha " + std::to_string(row) +
                ")");
  }
}

const std::string& StringGrid::cell(int col, int row) const {
  checkCell(col, row);
  return cells_[static_cast<std::size_t>(row * colCount_ + col)];
}

void StringGrid::setCell(int col, int row, std::string text) {
  checkCell(col, row);
  std::string& cell = cells_[static_cast<std::size_t>(row * colCount_ + col)];
  if (updates_ == 0) {
    assign(cell, std::move(text), Change::Cells);
  } else if (cell != text) {
    cell = std::move(text);
    cellsChangedInUpdate_ = true;
  }
}

StringGrid::Update::Update(StringGrid& grid) : grid_(grid) { ++grid_.updates_; }

StringGrid::Update::~Update() {
  // Updates may nest, and only the outermost one to end goes on. The flag is cleared before
  // notifying, so an observer that opens its own Update starts afresh. The grid must outlive the
  // Update, which holds a reference to it.
  if (--grid_.updates_ > 0 || !grid_.cellsChangedInUpdate_) return;
  grid_.cellsChangedInUpdate_ = false;
  grid_.notify(Change::Cells);
}

int StringGrid::colWidth(int col) const {
  // Row 0 always exists, so this checks the column alone.
  checkCell(col, 0);
  return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
  checkCell(col, 0);
  assign(colWidths_[static_cast<std::size_t>(col)], width, Change::Cells);
}

void StringGrid::setDefaultColWidth(int width) {
  // Compared before the fill, which would erase the difference. The new default is stored even
  // when no column changes.
  const bool widthsChange = std::any_of(colWidths_.begin(), colWidths_.end(), [width](int w) { return w != width; });
  defaultColWidth_ = width;
  std::fill(colWidths_.begin(), colWidths_.end(), width);
  if (widthsChange) notify(Change::Cells);
}

void StringGrid::setDefaultRowHeight(int height) { assign(defaultRowHeight_, height, Change::Cells); }

// std::clamp needs its lower bound not above the upper one; keeping each fixed count below its
// count ensures that.
int StringGrid::clampCol(int col) const { return std::clamp(col, fixedCols_, colCount_ - 1); }
int StringGrid::clampRow(int row) const { return std::clamp(row, fixedRows_, rowCount_ - 1); }

void StringGrid::setSelection(Selection selection) {
  // Corners may come in any order. On a 5-column grid with one fixed column, left 4 and right 0
  // become 1 and 4, and column 4 becomes current.
  Selection clamped{clampCol(std::min(selection.left, selection.right)),
                    clampRow(std::min(selection.top, selection.bottom)),
                    clampCol(std::max(selection.left, selection.right)),
                    clampRow(std::max(selection.top, selection.bottom))};
  const bool changed = clamped != selection_ || col_ != clamped.right || row_ != clamped.bottom;
  selection_ = clamped;
  col_ = clamped.right;
  row_ = clamped.bottom;
  // Told only after selection and current cell are both stored, so observers read a matching pair.
  if (changed) notify(Change::Selection);
}

void StringGrid::setCurrentCell(int col, int row) { setSelection({col, row, col, row}); }
void StringGrid::setCol(int col) { setCurrentCell(col, row_); }
void StringGrid::setRow(int row) { setCurrentCell(col_, row); }

void StringGrid::setTopRow(int row) { assign(topRow_, clampRow(row), Change::Selection); }
void StringGrid::setLeftCol(int col) { assign(leftCol_, clampCol(col), Change::Selection); }

void StringGrid::settleSelection() {
  // The selection keeps its anchor corner; the current cell stays its bottom-right corner.
  Selection kept = selection_;
  // Setting the same selection again runs it through the current bounds: after a cut from 10 rows
  // to 3, a selection on row 7 lands on row 2. Observers hear of it only if it moved.
  setSelection(kept);
  setTopRow(topRow_);
  setLeftCol(leftCol_);
}

void StringGrid::setOptions(GridOptions options) { assign(options_, options, Change::Style); }
void StringGrid::setScrollBars(ScrollBars scrollBars) { assign(scrollBars_, scrollBars, Change::Style); }

void StringGrid::userSelect(Selection selection) {
  setSelection(selection);
  // Runs even if the selection stayed the same, as a click on the current cell is still a click.
  dispatchHandler(onClick);
}

void StringGrid::userDoubleClick() { dispatchHandler(onDblClick); }

void StringGrid::userScroll(int topRow, int leftCol) {
  setTopRow(topRow);
  setLeftCol(leftCol);
}

}  // namespace qav94::kit
