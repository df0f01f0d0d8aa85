#include "desktop/chart_drawing.hpp"
#include "desktop/chart_image.hpp"
#include "desktop/control_view.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/application.hpp"
#include "kit/chart_control.hpp"
#include "kit/form.hpp"

#include <QAction>
#include <QChartView>
#include <QTimer>

namespace qav94::desktop {
namespace {

class ChartView : public ControlView {
 public:
  ChartView(kit::TChartControl& chart, QWidget& parent, ViewHost& host)
      : ControlView(chart, *new QChartView(new QChart, &parent), host),
        chart_(chart),
        widget_(static_cast<QChartView&>(widget())) {
    widget_.setRenderHint(QPainter::Antialiasing);
    widget_.setFrameShape(QFrame::NoFrame);
    // The chart goes into a report: saved as a picture or copied.
    widget_.setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* save = new QAction(QStringLiteral("Salvar imagem..."), &widget_);
    connect(save, &QAction::triggered, this, [this] { saveImage(); });
    auto* copy = new QAction(QStringLiteral("Copiar"), &widget_);
    connect(copy, &QAction::triggered, this, [this] { copyWidgetImage(widget_); });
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
    const QString path = askImageFileName(&widget_, toQString(application.title()));
    if (path.isEmpty()) return;
    const QString cause = saveWidgetImage(widget_, path);
    if (cause.isEmpty()) return;
    application.warningBox(toAnsi(QStringLiteral("Não foi possível gravar a imagem em %1: %2.").arg(path, cause)));
  }

  kit::TChartControl& chart_;
  QChartView& widget_;
  bool redrawPending_ = false;
  bool attached_ = true;
};

}  // namespace

std::unique_ptr<ControlView> makeChartView(kit::TChartControl& chart, QWidget& parent, ViewHost& host) {
  return std::make_unique<ChartView>(chart, parent, host);
}

}  // namespace qav94::desktop
