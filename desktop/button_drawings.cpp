/*
 * Draws the button pictures as vector shapes in a square of about 24 by 24 units centred on (12,
 * 12). None of the functions sets the scale, so the size on screen comes from the painter handed
 * in. The arrows share one shape and restore the painter's state; the other drawings leave their
 * last pen and brush set.
 */
#include <QPainter>
#include <QPolygonF>

#include "desktop/picture_drawings.hpp"

namespace qav94::desktop::drawings {
namespace {

// A broad arrow pointing right, turned by angle degrees (clockwise) about the centre.
void arrow(QPainter& painter, double angle) {
  painter.save();
  // The points meet these calls in reverse order: the centre moves to the origin, the shape turns
  // there, and the centre moves back. Without the two shifts the arrow would swing about the
  // corner of the picture.
  painter.translate(12, 12);
  painter.rotate(angle);
  painter.translate(-12, -12);
  QPolygonF shape;
  shape << QPointF(2, 9) << QPointF(12, 9) << QPointF(12, 3.5) << QPointF(22, 12) << QPointF(12, 20.5)
        << QPointF(12, 15) << QPointF(2, 15);
  // The gradient turns with the shape, as it is given in the same coordinates: the right arrow is
  // dark at its lower side, the left arrow at its upper side.
  QLinearGradient shade(0, 3, 0, 21);
  shade.setColorAt(0, QColor(0, 160, 160));
  shade.setColorAt(1, QColor(0, 90, 100));
  QPen pen(QColor(0, 50, 60), 1.1);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(shade);
  painter.drawPolygon(shape);
  painter.restore();
}

QPen thickStroke(const QColor& color, double width) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

void arrowRight(QPainter& painter) { arrow(painter, 0); }
void arrowLeft(QPainter& painter) { arrow(painter, 180); }
// The y axis points down, so a quarter turn clockwise takes the tip from (22, 12) to (12, 22).
void arrowDown(QPainter& painter) { arrow(painter, 90); }

void chart(QPainter& painter) {
  // Bars of a chart over its axes.
  const QColor colors[] = {QColor(0, 128, 128), QColor(200, 60, 40), QColor(230, 180, 40), QColor(0, 0, 128)};
  const double heights[] = {8, 14, 11, 17};
  painter.setPen(QPen(QColor(40, 40, 40), 0.8));
  for (int i = 0; i < 4; ++i) {
    painter.setBrush(colors[i]);
    // Every bar stands on 20.5 and grows upward by its height: the third starts at x 13.5, with
    // its top at 9.5 for a height of 11. A pitch of 4.5 leaves 1 between bars 3.5 wide.
    painter.drawRect(QRectF(4.5 + i * 4.5, 20.5 - heights[i], 3.5, heights[i]));
  }
  painter.setPen(QPen(QColor(40, 40, 40), 1.4));
  painter.drawLine(QPointF(3, 2.5), QPointF(3, 21));
  painter.drawLine(QPointF(3, 21), QPointF(22, 21));
}

void print(QPainter& painter) {
  // A printer with a sheet coming out of it.
  const QPen pen(QColor(40, 40, 40), 1);
  painter.setPen(pen);
  painter.setBrush(QColor(255, 255, 250));
  painter.drawRect(QRectF(7, 2.5, 10, 8));
  painter.setBrush(QColor(190, 190, 185));
  // The order of drawing makes the depth: the body covers the foot of the sheet behind it, and the
  // sheet drawn next covers the body and hangs out below, to 22 where the body ends at 18.
  painter.drawRoundedRect(QRectF(2.5, 9.5, 19, 8.5), 1.5, 1.5);
  painter.setBrush(QColor(255, 255, 250));
  painter.drawRect(QRectF(6.5, 15, 11, 7));
  painter.setPen(QPen(QColor(0, 0, 128), 0.9));
  painter.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
  painter.drawLine(QPointF(8.5, 19.8), QPointF(13.5, 19.8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 170, 40));
  painter.drawEllipse(QPointF(18.5, 12), 1, 1);
}

void save(QPainter& painter) {
  // A diskette.
  QPolygonF disk;
  disk << QPointF(3, 3) << QPointF(19, 3) << QPointF(21, 5) << QPointF(21, 21) << QPointF(3, 21);
  painter.setPen(QPen(QColor(0, 0, 60), 1));
  painter.setBrush(QColor(30, 60, 150));
  painter.drawPolygon(disk);
  painter.setBrush(QColor(200, 200, 200));
  painter.drawRect(QRectF(7, 3, 9, 6));
  painter.setBrush(QColor(30, 60, 150));
  painter.drawRect(QRectF(13, 4, 2, 4));
  painter.setBrush(QColor(255, 255, 250));
  painter.drawRect(QRectF(6, 12, 12, 9));
  painter.setPen(QPen(QColor(200, 40, 40), 0.9));
  painter.drawLine(QPointF(8, 15), QPointF(16, 15));
  painter.drawLine(QPointF(8, 17.5), QPointF(16, 17.5));
}

void ok(QPainter& painter) {
  QPolygonF tick;
  tick << QPointF(4, 12.5) << QPointF(9.5, 18) << QPointF(20, 5.5);
  // The same line twice, wide and dark, then narrow and light, leaves a dark rim of 0.9 on each
  // side.
  painter.setPen(thickStroke(QColor(0, 90, 0), 4.6));
  painter.drawPolyline(tick);
  painter.setPen(thickStroke(QColor(40, 170, 40), 2.8));
  painter.drawPolyline(tick);
}

void cancel(QPainter& painter) {
  // Both dark strokes come before both light ones. Finishing one diagonal at a time would lay the
  // dark rim of the second across the light middle of the first.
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
