#pragma once
// Every window lies wholly on the screen it opens on: moved in from the edges it crosses and, when
// larger than the screen's free area, made smaller.

#include <QRect>

class QWidget;

namespace qav94::desktop {

// The frame rectangle moved (and if need be shrunk) into the area.
QRect fittedInto(const QRect& frame, const QRect& area);

// Puts a top-level window's frame at a point, moved in (and shrunk) to lie on the free area of
// its screen; right also when the window has just been shown and Qt does not know its frame yet.
void placeOnItsScreen(QWidget& window, QPoint frameTopLeft);

// Moves and sizes a top-level window so that its frame lies on the free area of its screen.
void fitOnItsScreen(QWidget& window);

}  // namespace qav94::desktop
