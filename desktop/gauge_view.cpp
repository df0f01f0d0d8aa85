#include <chrono>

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
  explicit GaugeWidget(QWidget* parent) : QWidget(parent) {
    // Every pixel is its own (the frame and what it holds): nothing beneath is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  const kit::Gauge* gauge = nullptr;

  // The progress values that show the percentage painted last, at the maximum of then: a step
  // among them shows nothing new worth the time (the bar moves by a few pixels at most). Told
  // without a division, as a save of thousands of records asks it at every one.
  struct PaintedSpan {
    int maxValue = -1;  // none painted
    int from = 0;
    int to = 0;  // past the last
  };
  PaintedSpan painted;
  std::chrono::steady_clock::time_point paintedAt;
  // An update() asked since the last paint: the loop paints once for any number of them.
  bool updateAsked = false;

  bool showsPainted() const {
    return gauge != nullptr && gauge->maxValue() == painted.maxValue && gauge->progress() >= painted.from &&
           gauge->progress() < painted.to;
  }

  // Inside a handler a new percentage is painted at once, but not more often than a screen
  // shows frames: a paint costs about a tenth of a millisecond, which a save of thousands of
  // records would otherwise pay a hundred times for steps nobody sees.
  bool worthPainting() const {
    constexpr std::chrono::milliseconds kFrame{16};
    return gauge == nullptr || (!showsPainted() && std::chrono::steady_clock::now() - paintedAt >= kFrame);
  }

  void updateOnce() {
    if (updateAsked) return;
    updateAsked = true;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    updateAsked = false;
    if (gauge == nullptr) {
      painter.fillRect(rect(), palette().window());
      return;
    }
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QColor fore = toQColor(gauge->foreColor());
    const QColor back = toQColor(gauge->backColor());
    paintedAt = std::chrono::steady_clock::now();
    // Progress p shows percent p * 100 / max (rounded down): percent k from ceil(k * max / 100)
    // to before ceil((k + 1) * max / 100).
    const long long maxValue = gauge->maxValue();
    const long long percent = gauge->percentDone();
    painted = {gauge->maxValue(), static_cast<int>((percent * maxValue + 99) / 100),
               maxValue == 0 ? 1 : static_cast<int>(((percent + 1) * maxValue + 99) / 100)};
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
    if (change == kit::Change::Style) gaugeWidget.painted = {};
    // A step within the painted percentage waits for the next one (QWidget::update() is most of
    // a step's cost).
    if (change == kit::Change::Progress && gaugeWidget.showsPainted()) return;
    if (change == kit::Change::Progress || change == kit::Change::Style) gaugeWidget.updateOnce();
  }
};

}  // namespace

std::unique_ptr<ControlView> makeGaugeView(kit::Gauge& gauge, QWidget& parent, ViewHost& host) {
  return std::make_unique<GaugeView>(gauge, parent, host);
}

}  // namespace qav94::desktop
