/*
 * Draws edges as one-pixel lines in two colours: paintEdge() nests rings inward, paintEtchedLine()
 * lays two lines side by side.
 */
#include "desktop/bevel_painting.hpp"

#include <QPainter>

namespace qav94::desktop {
namespace {

const QColor light(255, 255, 255);
const QColor shadow(128, 128, 128);

}  // namespace

QRect paintEdge(QPainter& painter, const QRect& rect, Edge edge, int width) {
  const QColor& topLeft = edge == Edge::Raised ? light : shadow;
  const QColor& bottomRight = edge == Edge::Raised ? shadow : light;
  QRect area = rect;
  // Each ring takes a pixel from every side: 100 by 20 at width 2 returns 96 by 16. An area one
  // pixel wide or high ends the loop early.
  for (int i = 0; i < width && area.width() > 1 && area.height() > 1; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    area.adjust(1, 1, -1, -1);
  }
  return area;
}

void paintEtchedLine(QPainter& painter, const QPoint& from, const QPoint& to, Edge edge, bool horizontal) {
  const QPoint step = horizontal ? QPoint(0, 1) : QPoint(1, 0);
  painter.setPen(edge == Edge::Lowered ? shadow : light);
  painter.drawLine(from, to);
  painter.setPen(edge == Edge::Lowered ? light : shadow);
  painter.drawLine(from + step, to + step);
}

}  // namespace qav94::desktop
