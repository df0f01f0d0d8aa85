#pragma once
// Every window lies wholly on the screen it opens on: moved in from the edges it crosses and, when
// larger than the screen's free area, made smaller.

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace qav94::desktop {

// The frame rectangle moved (and if need be shrunk) into the area.
QRect fittedInto(const QRect& frame, const QRect& area);

// Puts a top-level window's frame where the program says, moved in (and shrunk) to lie on the
// free area of its screen, from the window's first show on. A window just shown does not know
// its frame yet, and a window manager may first map it elsewhere: while the window system
// settles the frame, the window is put back at the same point, reckoned with the frame it now
// has, so that no frame reaches past the screen's edges.
class ScreenPlacement : public QObject {
 public:
  explicit ScreenPlacement(QWidget& window);

  void place(QPoint frameTopLeft);
  // The window is placed by nobody else (maximised): its frame changing moves nothing.
  void forget() { wanted_.reset(); }
  // A placement is still being put right while the window system settles the frame: a move now
  // is the placement's own, not the user's.
  bool settling() const;
  // Where the window's frame is, from the window system's frame.
  QPoint frameTopLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins frameMargins();
  void apply();

  QWidget& window_;
  std::optional<QPoint> wanted_;
  QPoint placedAt_;   // the frame's place, fitted
  QMargins assumed_;  // the frame around the client area the placement reckoned with
  QMargins known_;    // the frame the window system last put around it
  QElapsedTimer settling_;
  int corrections_ = 0;
};

}  // namespace qav94::desktop
