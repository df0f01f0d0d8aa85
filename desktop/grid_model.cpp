/*
 * Answers the view from two sources: the counts come from shape_, the text and sizes from the grid
 * itself. After construction shape_ changes only in refresh(), inside a model reset, so the view
 * never meets counts it was not told of. A read the live grid cannot answer gives empty text or
 * zero width.
 */
#include "desktop/grid_model.hpp"

#include "desktop/qt_text.hpp"

namespace qav94::desktop {

GridModel::GridModel(const kit::StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), shape_(shapeOfGrid()) {}

GridModel::Shape GridModel::shapeOfGrid() const {
  // After detach() the last shape stands, so refresh() finds no difference and does not reset.
  if (grid_ == nullptr) return shape_;
  return {grid_->rowCount(), grid_->colCount(), grid_->fixedRows(), grid_->fixedCols()};
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shape_.rows - shape_.fixedRows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shape_.cols - shape_.fixedCols;
}

QString GridModel::cellText(int gridCol, int gridRow) const {
  if (grid_ == nullptr || gridCol < 0 || gridRow < 0 || gridCol >= grid_->colCount() || gridRow >= grid_->rowCount()) {
    return {};
  }
  return toQString(grid_->cell(gridCol, gridRow));
}

int GridModel::rowHeight() const { return grid_ != nullptr ? grid_->defaultRowHeight() : 0; }

int GridModel::colWidth(int gridCol) const {
  if (grid_ == nullptr || gridCol < 0 || gridCol >= grid_->colCount()) return 0;
  return grid_->colWidth(gridCol);
}

int GridModel::fixedWidth() const {
  int width = 0;
  // The count is the announced one; a column the grid has since lost adds 0.
  for (int col = 0; col < shape_.fixedCols; ++col) width += colWidth(col);
  return width;
}

kit::GridOptions GridModel::options() const { return grid_ != nullptr ? grid_->options() : kit::GridOptions{}; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // Checked against the announced counts here and the live grid below: with 1 fixed row, model row
  // 8 is grid row 9, which is gone once the grid shrinks to 9 rows.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const int col = index.column() + shape_.fixedCols;
  const int row = index.row() + shape_.fixedRows;
  if (grid_ == nullptr || col >= grid_->colCount() || row >= grid_->rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return cellText(col, row);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool GridModel::refresh() {
  const Shape now = shapeOfGrid();
  if (now != shape_) {
    beginResetModel();
    // Has to lie between begin and end, as the view may still ask for the old counts until the
    // reset begins.
    shape_ = now;
    endResetModel();
    return true;
  }
  // Without scrolling cells there is no valid index to mark the range's corners.
  if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
  }
  return false;
}

}  // namespace qav94::desktop
