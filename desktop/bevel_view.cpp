/*
 * Shows a kit bevel as a bare widget that draws itself from the bevel's shape and style at each
 * paint. The view hands the widget a pointer to the bevel, turns a style change into a repaint and
 * takes the pointer back in detach(), after which the widget paints nothing.
 */
#include <QPainter>
#include <QWidget>

#include "desktop/bevel_painting.hpp"
#include "desktop/control_view.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/bevel.hpp"

namespace qav94::desktop {
namespace {

class BevelWidget : public QWidget {
 public:
  using QWidget::QWidget;
  const kit::Bevel* bevel = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (bevel == nullptr) return;
    QPainter painter(this);
    const Edge edge = bevel->style() == kit::BevelStyle::Raised ? Edge::Raised : Edge::Lowered;
    const QRect area = rect();
    switch (bevel->shape()) {
      case kit::BevelShape::Box:
        paintEdge(painter, area, edge, 1);
        break;
      case kit::BevelShape::Frame:
        // An etched frame: two edges of opposite sense, one inside the other.
        paintEdge(painter, paintEdge(painter, area, edge, 1), edge == Edge::Raised ? Edge::Lowered : Edge::Raised, 1);
        break;
      case kit::BevelShape::TopLine:
        paintEtchedLine(painter, area.topLeft(), area.topRight(), edge, true);
        break;
      // The second line of the pair falls one pixel further down, so the first starts one pixel
      // up: in an area 20 high they take rows 18 and 19, where starting at the bottom would push
      // the second outside the widget. RightLine does the same with columns.
      case kit::BevelShape::BottomLine:
        paintEtchedLine(painter, area.bottomLeft() - QPoint(0, 1), area.bottomRight() - QPoint(0, 1), edge, true);
        break;
      case kit::BevelShape::LeftLine:
        paintEtchedLine(painter, area.topLeft(), area.bottomLeft(), edge, false);
        break;
      case kit::BevelShape::RightLine:
        paintEtchedLine(painter, area.topRight() - QPoint(1, 0), area.bottomRight() - QPoint(1, 0), edge, false);
        break;
    }
  }
};

class BevelView : public ControlView {
 public:
  BevelView(kit::Bevel& bevel, QWidget& parent, ViewHost& host) : ControlView(bevel, *new BevelWidget(&parent), host) {
    static_cast<BevelWidget&>(widget()).bevel = &bevel;
    // A bevel is only drawn lines: the controls under it stay reachable.
    widget().setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  // The widget can outlive this call, and a later paint must not read the bevel through an old
  // pointer.
  void detach() override { static_cast<BevelWidget&>(widget()).bevel = nullptr; }

 protected:
  void apply(kit::Change change) override {
    // Shape and style are read afresh in paintEvent(), so nothing needs copying here.
    if (change == kit::Change::Style) widget().update();
  }
};

}  // namespace

std::unique_ptr<ControlView> makeBevelView(kit::Bevel& bevel, QWidget& parent, ViewHost& host) {
  return std::make_unique<BevelView>(bevel, parent, host);
}

}  // namespace qav94::desktop
