#include "desktop/picture_drawings.hpp"

#include <QPainter>
#include <QPolygonF>

namespace qav94::desktop::drawings {
namespace {

void arrow(QPainter& painter, bool pointsRight) {
  QPolygonF shape;
  shape << QPointF(2, 9) << QPointF(12, 9) << QPointF(12, 3.5) << QPointF(22, 12)
        << QPointF(12, 20.5) << QPointF(12, 15) << QPointF(2, 15);
  if (!pointsRight) {
    for (QPointF& point : shape) point.setX(24 - point.x());
  }
  QLinearGradient shade(0, 3, 0, 21);
  shade.setColorAt(0, QColor(0, 160, 160));
  shade.setColorAt(1, QColor(0, 90, 100));
  QPen pen(QColor(0, 50, 60), 1.1);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(shade);
  painter.drawPolygon(shape);
}

QPen thickStroke(const QColor& color, double width) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

void arrowRight(QPainter& painter) { arrow(painter, true); }
void arrowLeft(QPainter& painter) { arrow(painter, false); }

void ok(QPainter& painter) {
  QPolygonF tick;
  tick << QPointF(4, 12.5) << QPointF(9.5, 18) << QPointF(20, 5.5);
  painter.setPen(thickStroke(QColor(0, 90, 0), 4.6));
  painter.drawPolyline(tick);
  painter.setPen(thickStroke(QColor(40, 170, 40), 2.8));
  painter.drawPolyline(tick);
}

void cancel(QPainter& painter) {
  for (const QPen& pen : {thickStroke(QColor(120, 0, 0), 4.6), thickStroke(QColor(220, 40, 40), 2.8)}) {
    painter.setPen(pen);
    painter.drawLine(QPointF(5.5, 5.5), QPointF(18.5, 18.5));
    painter.drawLine(QPointF(18.5, 5.5), QPointF(5.5, 18.5));
  }
}

void placeholder(QPainter& painter) {
  painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
  painter.setBrush(QColor(230, 230, 230));
  painter.drawRect(QRectF(2.5, 2.5, 19, 19));
  painter.setPen(QPen(QColor(170, 170, 170), 1));
  painter.drawLine(QPointF(2.5, 2.5), QPointF(21.5, 21.5));
  painter.drawLine(QPointF(21.5, 2.5), QPointF(2.5, 21.5));
}

}  // namespace qav94::desktop::drawings
