/*
 * Draws the grid's fixed cells in one raised look: paintFixedCell draws a single cell, and the two
 * headers and the corner call it for the cells in their areas. They keep no text or widths but ask
 * the GridModel at each paint. The model is held by reference and must exist whenever they paint
 * or give a size hint.
 */
#include "desktop/grid_fixed_cells.hpp"

#include <QPainter>

namespace qav94::desktop {
namespace {

const QColor face(192, 192, 192);
const QColor light(255, 255, 255);
const QColor shadow(128, 128, 128);
const int textIndent = 2;

}  // namespace

void paintFixedCell(QPainter& painter, const QRect& cell, const QString& text) {
  painter.fillRect(cell, face);
  // One pixel short at the right and bottom, where the black lines go: a 50 by 20 cell at 0,0 has
  // its shadow at x 48 and y 18, and black at x 49 and y 19.
  const QRect inner = cell.adjusted(0, 0, -1, -1);
  painter.setPen(light);
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  painter.setPen(shadow);
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());
  painter.setPen(Qt::black);
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
  painter.drawLine(cell.topRight(), cell.bottomRight());
  painter.drawText(cell.adjusted(textIndent, 0, -textIndent, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text);
}

FixedCellsHeader::FixedCellsHeader(Qt::Orientation orientation, const GridModel& model, QWidget* parent)
    : QHeaderView(orientation, parent), model_(model) {
  setSectionsClickable(false);
  setHighlightSections(false);
  setMinimumSectionSize(1);
  setSectionResizeMode(QHeaderView::Fixed);
}

QSize FixedCellsHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  if (orientation() == Qt::Horizontal) {
    // Two fixed rows of 18 pixels give 36; the width stays Qt's.
    size.setHeight(model_.fixedRows() * model_.rowHeight());
  } else {
    size.setWidth(model_.fixedWidth());
  }
  return size;
}

void FixedCellsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  painter->save();
  painter->setFont(font());
  if (orientation() == Qt::Horizontal) {
    // Sections count the scrolling columns only: with 2 fixed columns, section 3 is grid column 5.
    const int col = logicalIndex + model_.fixedCols();
    const int height = model_.rowHeight();
    for (int row = 0; row < model_.fixedRows(); ++row) {
      paintFixedCell(*painter, QRect(rect.left(), rect.top() + row * height, rect.width(), height),
                     model_.cellText(col, row));
    }
  } else {
    const int row = logicalIndex + model_.fixedRows();
    // Fixed columns may differ in width, so each left edge is the sum of the widths before it.
    int left = rect.left();
    for (int col = 0; col < model_.fixedCols(); ++col) {
      const int width = model_.colWidth(col);
      paintFixedCell(*painter, QRect(left, rect.top(), width, rect.height()), model_.cellText(col, row));
      left += width;
    }
  }
  painter->restore();
}

FixedCellsCorner::FixedCellsCorner(const GridModel& model, QWidget* parent) : QWidget(parent), model_(model) {}

// Column and row are grid indices as they stand, since the corner begins at grid cell 0,0.
void FixedCellsCorner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const int height = model_.rowHeight();
  int left = 0;
  for (int col = 0; col < model_.fixedCols(); ++col) {
    const int width = model_.colWidth(col);
    for (int row = 0; row < model_.fixedRows(); ++row) {
      paintFixedCell(painter, QRect(left, row * height, width, height), model_.cellText(col, row));
    }
    left += width;
  }
}

}  // namespace qav94::desktop
