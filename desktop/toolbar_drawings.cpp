/*
 * Paints small pictures in a space of about 24 by 24 units, one function for each. They are built
 * up in layers, later shapes covering earlier ones, so the order of the drawing calls is part of
 * the picture. A function sets the pen and brush it needs and leaves them changed; the one that
 * turns the coordinates puts them back. Shared helpers give the rounded outline pen, the sheet
 * with a folded corner and the sideways arrow head.
 */
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "desktop/picture_drawings.hpp"

namespace qav94::desktop::drawings {
namespace {

const QColor ink(40, 40, 40);
const QColor navy(0, 0, 128);
const QColor teal(0, 128, 128);
const QColor paper(255, 255, 250);

// The round cap carries a line half the pen's width past its ends, which matters where shapes have
// to meet.
QPen outline(const QColor& color = ink, double width = 1.2) {
  QPen pen(color, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void page(QPainter& painter, const QRectF& area) {
  // The sheet omits the top right corner, and the darker triangle drawn afterwards fills in the
  // turned-down part. The area must be larger than the fold both ways.
  const double fold = 5;
  QPolygonF sheet;
  sheet << area.topLeft() << QPointF(area.right() - fold, area.top()) << QPointF(area.right(), area.top() + fold)
        << area.bottomRight() << area.bottomLeft();
  painter.setPen(outline());
  painter.setBrush(paper);
  painter.drawPolygon(sheet);
  QPolygonF corner;
  corner << QPointF(area.right() - fold, area.top()) << QPointF(area.right() - fold, area.top() + fold)
         << QPointF(area.right(), area.top() + fold);
  painter.setBrush(QColor(210, 210, 200));
  painter.drawPolygon(corner);
}

// The head's length is dx, measured back from the tip: positive points right, negative would point
// left.
void arrowHead(QPainter& painter, QPointF tip, double dx, const QColor& color) {
  QPolygonF head;
  head << tip << QPointF(tip.x() - dx, tip.y() - 4) << QPointF(tip.x() - dx, tip.y() + 4);
  painter.setPen(outline(color, 1));
  painter.setBrush(color);
  painter.drawPolygon(head);
}

}  // namespace

void exit(QPainter& painter) {
  // A doorway with its door swung open and an arrow leaving through it.
  painter.setPen(outline());
  // The dark opening goes first, and the door then covers its left part, leaving x 9 to 14 dark.
  painter.setBrush(QColor(70, 45, 20));
  painter.drawRect(QRectF(3, 2.5, 11, 19));
  QPolygonF door;
  // The hinge side runs from 2.5 to 21.5 and the free edge from 5 to 23; that slant makes the door
  // look open.
  door << QPointF(3, 2.5) << QPointF(9, 5) << QPointF(9, 23) << QPointF(3, 21.5);
  painter.setBrush(QColor(190, 130, 60));
  painter.drawPolygon(door);
  painter.setBrush(ink);
  painter.drawEllipse(QPointF(7.5, 13), 0.8, 0.8);
  const QColor red(200, 30, 30);
  painter.setPen(outline(red, 2.6));
  painter.drawLine(QPointF(11, 12), QPointF(18, 12));
  // A tip at 22.5 and a length of 5 put the head's base at 17.5, so it overlaps the shaft ending
  // at 18 and no gap shows.
  arrowHead(painter, QPointF(22.5, 12), 5, red);
}

void level(QPainter& painter) {
  // A globe: the geographic level.
  const QPointF centre(12, 12);
  painter.setPen(outline(navy));
  painter.setBrush(QColor(90, 160, 230));
  painter.drawEllipse(centre, 10, 10);
  painter.setBrush(QColor(60, 160, 70));
  // Both land masses share one path. The first needs closing, while the second already ends where
  // it began.
  QPainterPath land;
  land.moveTo(7, 6);
  land.cubicTo(11, 4, 13, 8, 11, 11);
  land.cubicTo(9, 14, 12, 17, 10, 20);
  land.cubicTo(6, 18, 4, 13, 5, 9);
  land.closeSubpath();
  land.moveTo(15, 9);
  land.cubicTo(19, 8, 21, 12, 19, 15);
  land.cubicTo(17, 16, 15, 13, 15, 9);
  painter.setPen(Qt::NoPen);
  painter.drawPath(land);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(outline(QColor(255, 255, 255, 170), 0.8));
  // As tall as the globe but narrower, the ellipse reads as a meridian seen at an angle.
  painter.drawEllipse(centre, 4.5, 10);
  painter.drawLine(QPointF(2, 12), QPointF(22, 12));
  painter.setPen(outline(navy));
  // The equator and the meridian reach the rim, so the rim is drawn again over them.
  painter.drawEllipse(centre, 10, 10);
}

void variables(QPainter& painter) {
  // A table whose middle column is picked out.
  const QRectF table(2.5, 3.5, 19, 17);
  painter.setPen(outline());
  painter.setBrush(paper);
  painter.drawRect(table);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 220, 80));
  // The highlight spans 8.8 to 15.2, the same places as the two column lines below; change them
  // together.
  painter.drawRect(QRectF(8.8, 8, 6.4, 12.5));
  painter.setBrush(navy);
  painter.drawRect(QRectF(2.5, 3.5, 19, 4.5));
  painter.setPen(outline(ink, 0.8));
  for (double x : {8.8, 15.2}) painter.drawLine(QPointF(x, 3.5), QPointF(x, 20.5));
  for (double y : {12.0, 16.2}) painter.drawLine(QPointF(2.5, y), QPointF(21.5, y));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(outline());
  // The fills and grid lines have painted over the inner half of the frame's stroke, so it is
  // drawn once more without a fill.
  painter.drawRect(table);
}

void products(QPainter& painter) {
  // An ear of grain on its stalk.
  const QColor green(40, 130, 40);
  painter.setPen(outline(green, 1.6));
  painter.drawLine(QPointF(12, 23), QPointF(12, 6));
  painter.setBrush(QColor(90, 170, 60));
  painter.setPen(outline(green, 0.8));
  // The right leaf mirrors the left one, two units higher. Neither is closed: the fill joins its
  // ends by itself, and the open side falls on the stalk.
  QPainterPath leaves;
  leaves.moveTo(12, 20);
  leaves.cubicTo(8, 19, 5, 16, 4, 13);
  leaves.cubicTo(8, 14, 11, 16, 12, 18);
  leaves.moveTo(12, 18);
  leaves.cubicTo(16, 17, 19, 14, 20, 11);
  leaves.cubicTo(16, 12, 13, 14, 12, 16);
  painter.drawPath(leaves);
  painter.setPen(outline(QColor(150, 100, 20), 0.7));
  painter.setBrush(QColor(235, 185, 50));
  for (int i = 0; i < 4; ++i) {
    // The pairs are centred at y 6, 9, 12 and 15. At 4.8 tall and 3 apart they overlap, a lower
    // pair lying over the one above.
    const double y = 4.5 + i * 3.0;
    painter.drawEllipse(QPointF(10, y + 1.5), 1.8, 2.4);
    painter.drawEllipse(QPointF(14, y + 1.5), 1.8, 2.4);
  }
  painter.drawEllipse(QPointF(12, 2.8), 1.6, 2.2);
}

void criteria(QPainter& painter) {
  // A funnel: the criteria filter the answer.
  QPolygonF funnel;
  // The spout is 4 wide and ends in a slanted cut, lower on the left at 22 than on the right at
  // 19.5.
  funnel << QPointF(2.5, 4) << QPointF(21.5, 4) << QPointF(14, 12.5) << QPointF(14, 19.5) << QPointF(10, 22)
         << QPointF(10, 12.5);
  QLinearGradient shade(2, 0, 22, 0);
  shade.setColorAt(0, QColor(0, 150, 150));
  shade.setColorAt(1, QColor(0, 90, 110));
  painter.setPen(outline(QColor(0, 60, 70)));
  painter.setBrush(shade);
  painter.drawPolygon(funnel);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 120));
  // The translucent ellipse straddles the rim at y 4 and makes the top look like a round opening.
  painter.drawEllipse(QRectF(4, 3, 16, 2.6));
  painter.setBrush(QColor(60, 140, 230));
  painter.drawEllipse(QPointF(12, 23), 1.1, 1.1);
}

void ordering(QPainter& painter) {
  // Bars in rising length beside a downward arrow.
  painter.setPen(outline(navy, 0.8));
  painter.setBrush(teal);
  const double lengths[] = {5, 8.5, 12, 15.5};
  // A pitch of 5 and a height of 3 leave gaps of 2. The longest bar ends at x 18, short of the
  // arrow's shaft at 20.
  for (int i = 0; i < 4; ++i) painter.drawRect(QRectF(2.5, 3.5 + i * 5, lengths[i], 3));
  const QColor red(200, 30, 30);
  painter.setPen(outline(red, 2.2));
  painter.drawLine(QPointF(20, 3), QPointF(20, 16));
  QPolygonF head;
  // arrowHead points sideways only, so the downward head is a polygon of its own, its base at y 16
  // where the shaft ends.
  head << QPointF(20, 22) << QPointF(16, 16) << QPointF(24, 16);
  painter.setPen(outline(red, 0.8));
  painter.setBrush(red);
  painter.drawPolygon(head);
}

void summary(QPainter& painter) {
  // A written page: the request in words.
  page(painter, QRectF(4, 2, 16, 20));
  painter.setPen(outline(navy, 1.1));
  for (int i = 0; i < 5; ++i) {
    const double y = 8 + i * 2.8;
    // The lines run from y 8 to 19.2; the last one stops at 12, as the end of a paragraph does.
    painter.drawLine(QPointF(7, y), QPointF(i == 4 ? 12 : 17, y));
  }
  painter.setPen(outline(QColor(200, 30, 30), 1.1));
  // The heading ends at x 12, clear of the fold, which begins at 15.
  painter.drawLine(QPointF(7, 5), QPointF(12, 5));
}

void result(QPainter& painter) {
  // A grid of figures under a heading row.
  const QRectF sheet(2.5, 3.5, 19, 17);
  painter.setPen(outline());
  painter.setBrush(paper);
  painter.drawRect(sheet);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(192, 192, 192));
  painter.drawRect(QRectF(2.5, 3.5, 19, 4));
  // The first column is shaded like the top row, so the grid has headings both ways.
  painter.drawRect(QRectF(2.5, 3.5, 5, 17));
  painter.setPen(outline(QColor(110, 110, 110), 0.7));
  for (double x : {7.5, 12.2, 16.9}) painter.drawLine(QPointF(x, 3.5), QPointF(x, 20.5));
  for (double y : {7.5, 11.8, 16.1}) painter.drawLine(QPointF(2.5, y), QPointF(21.5, y));
  painter.setPen(outline(navy, 1.4));
  // The three dashes stand for figures, one in each body row and column along the diagonal.
  painter.drawLine(QPointF(9, 9.6), QPointF(11, 9.6));
  painter.drawLine(QPointF(13.7, 14), QPointF(15.7, 14));
  painter.drawLine(QPointF(18.4, 18.3), QPointF(20.2, 18.3));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(outline());
  // Restores the frame where the shading and grid lines ran over it.
  painter.drawRect(sheet);
}

void clear(QPainter& painter) {
  // An eraser over a rubbed-out line.
  painter.setPen(outline(QColor(120, 120, 120), 1));
  painter.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
  painter.save();
  // Moving the origin before turning makes the eraser tilt about its own middle; the other way
  // round, the move itself would be turned. The negative angle lifts its right end. The rubbed
  // line, drawn before this, stays level.
  painter.translate(12.5, 11);
  painter.rotate(-35);
  painter.setPen(outline());
  painter.setBrush(QColor(240, 120, 130));
  painter.drawRoundedRect(QRectF(-9, -4.5, 10, 9), 1.5, 1.5);
  painter.setBrush(QColor(70, 110, 200));
  // The two parts meet at x 1, together 18 long and 9 high around the new origin.
  painter.drawRoundedRect(QRectF(1, -4.5, 8, 9), 1.5, 1.5);
  painter.restore();
}

void sysinfo(QPainter& painter) {
  // A computer screen on its stand.
  painter.setPen(outline());
  painter.setBrush(QColor(200, 200, 195));
  painter.drawRoundedRect(QRectF(2, 2.5, 20, 15), 1.5, 1.5);
  QLinearGradient glass(0, 4, 0, 16);
  glass.setColorAt(0, QColor(40, 90, 200));
  glass.setColorAt(1, QColor(0, 30, 120));
  painter.setBrush(glass);
  painter.drawRect(QRectF(4, 4.5, 16, 11));
  painter.setPen(outline(QColor(255, 255, 255, 200), 1));
  painter.drawLine(QPointF(6, 7.5), QPointF(13, 7.5));
  painter.drawLine(QPointF(6, 10), QPointF(16, 10));
  painter.drawLine(QPointF(6, 12.5), QPointF(11, 12.5));
  painter.setPen(outline());
  painter.setBrush(QColor(170, 170, 165));
  QPolygonF stand;
  // The stand widens from the case's lower edge at 17.5 to the foot at 20.5.
  stand << QPointF(9.5, 17.5) << QPointF(14.5, 17.5) << QPointF(16, 20.5) << QPointF(8, 20.5);
  painter.drawPolygon(stand);
  painter.drawRect(QRectF(5, 20.5, 14, 1.8));
}

void help(QPainter& painter) {
  // A question mark in a round badge.
  QRadialGradient badge(QPointF(9, 8), 14);
  // The light lies at (9, 8), up and left of the badge's centre. The far rim is 15 away, beyond
  // the radius of 14, so it is plain navy.
  badge.setColorAt(0, QColor(90, 140, 240));
  badge.setColorAt(1, navy);
  painter.setPen(outline(QColor(0, 0, 80)));
  painter.setBrush(badge);
  painter.drawEllipse(QPointF(12, 12), 10, 10);
  QFont font(QStringLiteral("Liberation Serif"));
  // A size in pixels keeps the mark in proportion to the badge whatever the device's resolution;
  // points would vary with it.
  font.setPixelSize(16);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The rectangle is the badge's bounding square, which centres the mark in it.
  painter.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace qav94::desktop::drawings
