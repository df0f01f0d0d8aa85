#include <chrono>
#include <optional>

#include <QPainter>
#include <QWidget>

#include "desktop/control_view.hpp"
#include "desktop/qt_color.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/gauge.hpp"

namespace qav94::desktop {
namespace {

// The old gauge: a framed bar in the fore colour over the back colour, the percentage in the
// middle, drawn in the back colour where it lies over the bar and in the fore colour elsewhere.
class GaugeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  const kit::Gauge* gauge = nullptr;

  // The percentage painted last; painting again for the same percentage shows nothing new
  // worth the time (the bar moves by a few pixels at most).
  std::optional<int> painted;
  std::chrono::steady_clock::time_point paintedAt;

  // Inside a handler a new percentage is painted at once, but not more often than a screen
  // shows frames: a paint costs about a tenth of a millisecond, which a save of thousands of
  // records would otherwise pay a hundred times for steps nobody sees.
  bool worthPainting() const {
    constexpr std::chrono::milliseconds kFrame{16};
    return gauge == nullptr ||
           (painted != gauge->percentDone() && std::chrono::steady_clock::now() - paintedAt >= kFrame);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (gauge == nullptr) return;
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QColor fore = toQColor(gauge->foreColor());
    const QColor back = toQColor(gauge->backColor());
    painted = gauge->percentDone();
    paintedAt = std::chrono::steady_clock::now();
    const int barWidth = gauge->maxValue() == 0 ? 0
                                                : static_cast<int>(static_cast<long long>(inside.width()) *
                                                                   gauge->progress() / gauge->maxValue());
    const QRect bar(inside.left(), inside.top(), barWidth, inside.height());
    painter.fillRect(inside, back);
    painter.fillRect(bar, fore);
    painter.setPen(Qt::black);
    painter.drawRect(frame);
    if (!gauge->showText()) return;
    const QString text = QString::number(gauge->percentDone()) + QLatin1Char('%');
    painter.setFont(font());
    painter.save();
    painter.setClipRect(bar);
    painter.setPen(back);
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.restore();
    painter.setClipRegion(QRegion(inside).subtracted(QRegion(bar)));
    painter.setPen(fore);
    painter.drawText(inside, Qt::AlignCenter, text);
  }
};

class GaugeView : public ControlView {
 public:
  GaugeView(kit::Gauge& gauge, QWidget& parent, ViewHost& host) : ControlView(gauge, *new GaugeWidget(&parent), host) {
    static_cast<GaugeWidget&>(widget()).gauge = &gauge;
  }

  void detach() override { static_cast<GaugeWidget&>(widget()).gauge = nullptr; }

  bool showsChange() const override { return static_cast<const GaugeWidget&>(widget()).worthPainting(); }

 protected:
  void apply(kit::Change change) override {
    auto& gaugeWidget = static_cast<GaugeWidget&>(widget());
    if (change == kit::Change::Style) gaugeWidget.painted.reset();
    // A step within the painted percentage waits for the next one (QWidget::update() is most of
    // a step's cost).
    if (change == kit::Change::Progress && gaugeWidget.gauge != nullptr &&
        gaugeWidget.painted == gaugeWidget.gauge->percentDone())
      return;
    if (change == kit::Change::Progress || change == kit::Change::Style) gaugeWidget.update();
  }
};

}  // namespace

std::unique_ptr<ControlView> makeGaugeView(kit::Gauge& gauge, QWidget& parent, ViewHost& host) {
  return std::make_unique<GaugeView>(gauge, parent, host);
}

}  // namespace qav94::desktop
