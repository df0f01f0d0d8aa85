#pragma once
// The 3-D edges of the old controls: light on the top and left, shadow on the bottom and
// right for a raised edge, the other way round for a lowered one.

#include <QRect>

class QPainter;

namespace qav94::desktop {

enum class Edge { Raised, Lowered };

// Draws an edge of the given width inside rect and returns the rectangle left inside it.
QRect paintEdge(QPainter& painter, const QRect& rect, Edge edge, int width);

// One line of an edge: a shadow line with a light line beside it (the old etched line).
void paintEtchedLine(QPainter& painter, const QPoint& from, const QPoint& to, Edge edge, bool horizontal);

}  // namespace qav94::desktop
