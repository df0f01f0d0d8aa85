#include <QAction>
#include <QChartView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include "desktop/chart_drawing.hpp"
#include "desktop/chart_image.hpp"
#include "desktop/control_view.hpp"
#include "desktop/depth_guard.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/application.hpp"
#include "kit/chart_control.hpp"
#include "kit/form.hpp"

namespace qav94::desktop {
namespace {

// The chart as a keyboard reaches it: a stop of the Tab chain with the focus mark, and its menu
// from the Menu key or Shift+F10, opened at the chart rather than at the mouse pointer.
class ChartWidget : public QChartView {
 public:
  ChartWidget(QWidget& parent, ViewHost& host) : QChartView(new QChart, &parent), host_(host) {
    // A click leaves the focus where it was: the mouse's menu is as it always was.
    setFocusPolicy(Qt::TabFocus);
  }

  // The chart's picture, saved or copied, is the chart alone: no focus mark.
  QString savePicture(const QString& path) {
    const DepthGuard picturing(picturing_);
    return saveWidgetImage(*this, path);
  }
  void copyPicture() {
    const DepthGuard picturing(picturing_);
    copyWidgetImage(*this);
  }

 protected:
  bool event(QEvent* event) override {
    // Some window systems send the Menu key as a context menu event of the keyboard.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
      openMenuAtChart();
      return true;
    }
    return QChartView::event(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
      openMenuAtChart();
      return;
    }
    QChartView::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QChartView::paintEvent(event);
    if (picturing_ > 0 || !hasFocus()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
  }

  // The mark is drawn over the viewport, which the view repaints on its own.
  void focusInEvent(QFocusEvent* event) override {
    QChartView::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QChartView::focusOutEvent(event);
    viewport()->update();
  }

 private:
  // The first entry is highlighted, so Enter takes it and the arrows go on from there.
  void openMenuAtChart() {
    const QList<QAction*> entries = actions();
    if (entries.isEmpty()) return;
    QMenu menu(this);
    menu.addActions(entries);
    menu.setActiveAction(entries.constFirst());
    // Where a window system activates the menu, the chart's window gets the activation back.
    host_.windowsChanged();
    menu.exec(mapToGlobal(rect().center()));
    host_.windowsChanged();
  }

  ViewHost& host_;
  int picturing_ = 0;
};

class ChartView : public ControlView {
 public:
  ChartView(kit::TChartControl& chart, QWidget& parent, ViewHost& host)
      : ControlView(chart, *new ChartWidget(parent, host), host),
        chart_(chart),
        widget_(static_cast<ChartWidget&>(widget())) {
    widget_.setRenderHint(QPainter::Antialiasing);
    widget_.setFrameShape(QFrame::NoFrame);
    // The chart goes into a report: saved as a picture or copied.
    widget_.setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* save = new QAction(QStringLiteral("Salvar imagem..."), &widget_);
    connect(save, &QAction::triggered, this, [this] { saveImage(); });
    auto* copy = new QAction(QStringLiteral("Copiar"), &widget_);
    connect(copy, &QAction::triggered, this, [this] { widget_.copyPicture(); });
    widget_.addActions({save, copy});
    // Drawn at once, so the window never shows an undrawn chart (its titles before any charting).
    drawChart(*widget_.chart(), chart.content(), chart.settings());
  }

  void detach() override { attached_ = false; }

 protected:
  void apply(kit::Change change) override {
    if (change == kit::Change::Items || change == kit::Change::Style) redrawSoon();
  }

 private:
  // A charting writes every text one by one: the chart is drawn once, after the handler.
  void redrawSoon() {
    if (redrawPending_) return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
      redrawPending_ = false;
      if (attached_) drawChart(*widget_.chart(), chart_.content(), chart_.settings());
    });
  }

  void saveImage() {
    kit::Application& application = chart_.owner().application();
    // The chart's window gets the activation back from the dialog as from a box: its form's
    // activation does not run again, and the keyboard stays on the chart.
    host().windowsChanged();
    const QString path = askImageFileName(&widget_, toQString(application.title()));
    host().windowsChanged();
    if (path.isEmpty()) return;
    const QString cause = widget_.savePicture(path);
    if (cause.isEmpty()) return;
    application.warningBox(toAnsi(QStringLiteral("Não foi possível gravar a imagem em %1: %2.").arg(path, cause)));
  }

  kit::TChartControl& chart_;
  ChartWidget& widget_;
  bool redrawPending_ = false;
  bool attached_ = true;
};

}  // namespace

std::unique_ptr<ControlView> makeChartView(kit::TChartControl& chart, QWidget& parent, ViewHost& host) {
  return std::make_unique<ChartView>(chart, parent, host);
}

}  // namespace qav94::desktop
