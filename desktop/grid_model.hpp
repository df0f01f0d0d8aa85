#pragma once
// The scrolling cells of a kit string grid as a table model; the fixed rows and columns are
// drawn by the view's headers (grid_view.cpp), so model cell (c, r) is grid cell
// (c + fixed columns, r + fixed rows). The model reads the grid's cells when asked and copies
// nothing; its shape is the one last announced to the view, and every read is checked against
// the grid as it is now, since the grid may change between announcements.

#include <QAbstractTableModel>

#include "kit/string_grid.hpp"

namespace qav94::desktop {

class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(const kit::StringGrid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Brings the model up to the grid: a model reset when the counts or fixed counts changed,
  // else one change of all cells. Returns whether it was a reset.
  bool refresh();

  int fixedRows() const { return shape_.fixedRows; }
  int fixedCols() const { return shape_.fixedCols; }
  // The text of any grid cell, fixed ones included; empty outside the grid.
  QString cellText(int gridCol, int gridRow) const;
  // What the view draws the cells with; 0 for a column outside the grid.
  int rowHeight() const;
  int colWidth(int gridCol) const;
  // The width of the fixed columns together.
  int fixedWidth() const;
  kit::GridOptions options() const;

  // The grid is going away before the view: from now on the model reads nothing of it.
  void detach() { grid_ = nullptr; }

 private:
  struct Shape {
    int rows = 0, cols = 0, fixedRows = 0, fixedCols = 0;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape shapeOfGrid() const;

  const kit::StringGrid* grid_;
  Shape shape_;
};

}  // namespace qav94::desktop
