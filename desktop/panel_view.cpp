#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "desktop/alignment.hpp"
#include "desktop/bevel_painting.hpp"
#include "desktop/caption_fit.hpp"
#include "desktop/control_view.hpp"
#include "desktop/drag_source.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/panel.hpp"

namespace qav94::desktop {
namespace {

// A frame without Qt's own border: the bevels are the old panel's, drawn here.
class PanelWidget : public QFrame {
 public:
  using QFrame::QFrame;
  const kit::Panel* panel = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (panel == nullptr) return;
    QPainter painter(this);
    QRect area = rect();
    for (kit::BevelCut cut : {panel->bevelOuter(), panel->bevelInner()}) {
      if (cut == kit::BevelCut::None) continue;
      area = paintEdge(painter, area, cut == kit::BevelCut::Raised ? Edge::Raised : Edge::Lowered, panel->bevelWidth());
    }
    captionWidth_ = area.width();
    if (panel->caption().empty()) return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(area, horizontalAlignment(panel->alignment()) | Qt::AlignVCenter,
                     fittedCaption(toQString(panel->caption()), QFontMetrics(font()), area.width()));
  }

  // A caption wider than the panel is cut in the middle (a long path in the save status keeps its
  // file name): the pointer resting on it shows it whole, unless the panel has a hint of its own.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip || panel == nullptr || !toolTip().isEmpty()) return QFrame::event(event);
    const QString caption = toQString(panel->caption());
    if (QFontMetrics(font()).horizontalAdvance(caption) <= captionWidth_) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), caption, this);
    return true;
  }

  // A panel of automatic drag mode can be dragged and dropped on its form.
  void mousePressEvent(QMouseEvent* event) override {
    pressedAt_ = event->button() == Qt::LeftButton ? event->position().toPoint() : QPoint(-1, -1);
    QFrame::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const bool dragging = panel != nullptr && panel->dragMode() == kit::DragMode::Automatic &&
                          (event->buttons() & Qt::LeftButton) && pressedAt_.x() >= 0 &&
                          (event->position().toPoint() - pressedAt_).manhattanLength() >=
                              QApplication::startDragDistance();
    if (!dragging) {
      QFrame::mouseMoveEvent(event);
      return;
    }
    pressedAt_ = QPoint(-1, -1);
    startControlDrag(*this, *panel);
  }

 private:
  QPoint pressedAt_{-1, -1};
  int captionWidth_ = 0;  // inside the bevels, as painted last
};

class PanelView : public ControlView {
 public:
  PanelView(kit::Panel& panel, QWidget& parent, ViewHost& host) : ControlView(panel, *new PanelWidget(&parent), host) {
    static_cast<PanelWidget&>(widget()).panel = &panel;
  }

  QWidget* childContainer() override { return &widget(); }

  void detach() override { static_cast<PanelWidget&>(widget()).panel = nullptr; }

 protected:
  bool fillsBackground() const override { return true; }

  void apply(kit::Change change) override {
    if (change == kit::Change::Text || change == kit::Change::Style) widget().update();
  }
};

}  // namespace

std::unique_ptr<ControlView> makePanelView(kit::Panel& panel, QWidget& parent, ViewHost& host) {
  return std::make_unique<PanelView>(panel, parent, host);
}

}  // namespace qav94::desktop
