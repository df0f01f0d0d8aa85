/*
 * Paints three pictures in fixed coordinates: a framed landscape with ears of grain, a narrow
 * coloured band between two lines, and a round landscape badge. The two landscapes share one scene
 * routine that reckons in fractions of the rectangle it is given, so it serves a frame 262 units
 * wide as well as one of 44. Their callers clip to the rounded or round shape first, paint the
 * scene, then drop the clip and stroke the border over the scene's edge. Pen and brush are left as
 * last set.
 */
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "desktop/picture_drawings.hpp"

namespace qav94::desktop::drawings {
namespace {

const QColor navy(0, 0, 128);

// Sky, sun, and furrowed fields running to the horizon: the survey's subject.
void landscape(QPainter& painter, const QRectF& area, double horizon, double sunRadius) {
  // The horizon is a fraction of the height from the top: 0.5 in a frame from 1.5 and 243 high
  // gives y 123.
  const double horizonY = area.top() + area.height() * horizon;
  QLinearGradient sky(0, area.top(), 0, horizonY);
  sky.setColorAt(0, QColor(120, 180, 235));
  sky.setColorAt(1, QColor(225, 240, 250));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRect(QRectF(area.left(), area.top(), area.width(), horizonY - area.top()));

  const QPointF sun(area.left() + area.width() * 0.76, area.top() + area.height() * 0.24);
  // The glow's ellipse has the gradient's own radius, where the colour has faded to nothing, so no
  // edge shows.
  QRadialGradient glow(sun, sunRadius * 1.9);
  glow.setColorAt(0, QColor(255, 240, 150, 200));
  glow.setColorAt(1, QColor(255, 240, 150, 0));
  painter.setBrush(glow);
  painter.drawEllipse(sun, sunRadius * 1.9, sunRadius * 1.9);
  // The light sits up and to the left of the disc's centre, which makes the sun look round; past
  // 1.2 radii the darker orange simply goes on.
  QRadialGradient disc(sun - QPointF(sunRadius / 3, sunRadius / 3), sunRadius * 1.2);
  disc.setColorAt(0, QColor(255, 235, 90));
  disc.setColorAt(1, QColor(245, 160, 20));
  painter.setBrush(disc);
  painter.drawEllipse(sun, sunRadius, sunRadius);

  // Field strips fan out from a vanishing point on the horizon.
  const QPointF vanishing(area.center().x(), horizonY - area.height() * 0.05);
  const QColor fieldColors[] = {QColor(70, 150, 55), QColor(215, 190, 70), QColor(110, 175, 60), QColor(180, 150, 60)};
  const int strips = 9;
  // The fan is wider than the area, so its outer strips leave through the sides. At width 262 it
  // spans 628.8, about 69.9 for a strip at the bottom edge.
  const double spread = area.width() * 2.4;
  const double step = spread / strips;
  painter.save();
  // The vanishing point lies above the horizon, so the clip cuts off the strips' tips.
  // Intersecting keeps the caller's rounded clip, which a replaced one would lose.
  painter.setClipRect(QRectF(area.left(), horizonY, area.width(), area.bottom() - horizonY), Qt::IntersectClip);
  for (int i = 0; i < strips; ++i) {
    const double x0 = area.center().x() - spread / 2 + i * step;
    QPolygonF strip;
    strip << vanishing << QPointF(x0, area.bottom()) << QPointF(x0 + step, area.bottom());
    painter.setBrush(fieldColors[i % 4]);
    painter.drawPolygon(strip);
  }
  // The haze starts in the sky's lowest colour and thins out downwards, softening the line where
  // the fields begin.
  QLinearGradient haze(0, horizonY, 0, horizonY + area.height() * 0.12);
  haze.setColorAt(0, QColor(225, 240, 250, 200));
  haze.setColorAt(1, QColor(225, 240, 250, 0));
  painter.setBrush(haze);
  painter.drawRect(QRectF(area.left(), horizonY, area.width(), area.height() * 0.12));
  painter.restore();

  // The hills come after the restore, since they rise above the horizon the fields were clipped
  // to. Both ends lie one unit below it, so the closing line overlaps the seam.
  QPainterPath hills;
  hills.moveTo(area.left(), horizonY + 1);
  hills.cubicTo(area.left() + area.width() * 0.25, horizonY - area.height() * 0.09, area.left() + area.width() * 0.45,
                horizonY - area.height() * 0.02, area.center().x(), horizonY);
  hills.cubicTo(area.left() + area.width() * 0.7, horizonY - area.height() * 0.07, area.left() + area.width() * 0.85,
                horizonY - area.height() * 0.03, area.right(), horizonY + 1);
  hills.closeSubpath();
  painter.setBrush(QColor(60, 120, 70));
  painter.drawPath(hills);
}

// The base is the stalk's foot and lean shifts its top sideways, left when negative. Pens and
// grains scale with the height.
void grainEar(QPainter& painter, QPointF base, double height, double lean) {
  const QPointF top(base.x() + lean, base.y() - height);
  painter.setPen(QPen(QColor(120, 95, 30), height / 40));
  painter.drawLine(base, top);
  painter.setPen(QPen(QColor(150, 100, 20), height / 90));
  painter.setBrush(QColor(240, 200, 70));
  const int grains = 6;
  for (int i = 0; i < grains; ++i) {
    // The pairs sit from 0.55 to 0.925 of the way up; the top itself is left to the single grain
    // drawn last.
    const double t = 0.55 + 0.45 * i / grains;
    const QPointF at(base.x() + lean * t, base.y() - height * t);
    const double rx = height / 22;
    const double ry = height / 13;
    painter.drawEllipse(at + QPointF(-rx, 0), rx, ry);
    painter.drawEllipse(at + QPointF(rx, 0), rx, ry);
  }
  painter.drawEllipse(top + QPointF(0, -height / 30), height / 24, height / 12);
}

}  // namespace

void logo(QPainter& painter) {
  // The inset of 1.5 is half the border's pen, so the stroke's outer edge falls on 0 and the whole
  // picture takes 265 by 246.
  const QRectF frame(1.5, 1.5, 262, 243);
  QPainterPath rounded;
  rounded.addRoundedRect(frame, 10, 10);
  painter.save();
  painter.setClipPath(rounded);
  landscape(painter, frame, 0.5, 24);
  // The stalks start at 246, below the frame's bottom at 244.5, so the clip trims their feet.
  grainEar(painter, QPointF(30, 246), 95, -6);
  grainEar(painter, QPointF(48, 246), 120, 4);
  grainEar(painter, QPointF(66, 246), 85, 12);
  // The border needs the clip gone, or the outer half of its stroke would be cut away.
  painter.restore();
  painter.setPen(QPen(navy, 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(rounded);
}

void strip(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(navy);
  painter.drawRect(QRectF(0, 0, 601, 2));
  painter.drawRect(QRectF(0, 12, 601, 2));
  QLinearGradient band(0, 0, 601, 0);
  band.setColorAt(0, QColor(0, 128, 128));
  band.setColorAt(0.5, QColor(70, 160, 60));
  band.setColorAt(1, QColor(225, 185, 50));
  painter.setBrush(band);
  // The band runs from 3 to 11, one unit clear of the line on either side.
  painter.drawRect(QRectF(0, 3, 601, 8));
}

void sysinfoLogo(QPainter& painter) {
  const QPointF centre(24, 24);
  QPainterPath round;
  round.addEllipse(centre, 22, 22);
  painter.save();
  painter.setClipPath(round);
  // The square is the circle's bounding box, from 2 to 46.
  landscape(painter, QRectF(2, 2, 44, 44), 0.52, 5.5);
  painter.restore();
  painter.setPen(QPen(navy, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(round);
}

}  // namespace qav94::desktop::drawings
