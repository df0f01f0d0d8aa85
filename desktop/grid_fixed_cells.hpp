#pragma once
// The fixed rows and columns of a string grid, drawn where QTableView draws its headers: the
// horizontal header holds the fixed rows above each scrolling column, the vertical header the
// fixed columns beside each scrolling row, and a corner piece the cells where both meet. The
// headers stay in view as the cells scroll, as fixed cells do, and are never selected.

#include <QHeaderView>
#include <QWidget>

#include "desktop/grid_model.hpp"

namespace qav94::desktop {

// Grid lines and the raised face of a fixed cell, and its text.
void paintFixedCell(QPainter& painter, const QRect& cell, const QString& text);

class FixedCellsHeader : public QHeaderView {
 public:
  FixedCellsHeader(Qt::Orientation orientation, const GridModel& model, QWidget* parent);

  // Horizontal: the height of the fixed rows; vertical: the width of the fixed columns.
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  const GridModel& model_;
};

class FixedCellsCorner : public QWidget {
 public:
  FixedCellsCorner(const GridModel& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const GridModel& model_;
};

}  // namespace qav94::desktop
