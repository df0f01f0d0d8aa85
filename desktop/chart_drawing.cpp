#include "desktop/chart_drawing.hpp"

#include "desktop/font_mapping.hpp"
#include "desktop/qt_color.hpp"
#include "desktop/qt_text.hpp"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLegend>
#include <QValueAxis>

#include <cmath>

namespace qav94::desktop {
namespace {

// Grid texts are padded with blanks (a heading is 40 characters).
QString trimmedText(const std::string& text) { return toQString(text).trimmed(); }

QFont chartFont(int sizePx, bool bold) { return qtFont({"Arial", sizePx, bold}); }

// The first of 1, 2, 5, 10, 20, 50, ... times a power of ten at or above step, with at most
// ten ticks up to top: the scale's step rounded to figures a reader takes in.
double roundStep(double top, double step) {
  double nice = std::pow(10.0, std::floor(std::log10(step)));
  for (int i = 0; nice < step || top / nice > 10; ++i) nice *= (i % 3 == 1) ? 2.5 : 2;
  return nice;
}

// Ticks from 0 at about the scale's step; without one (nothing above 0), a few even ticks.
void setTicks(QValueAxis& axis, float top, float step) {
  if (step > 0 && top > 0) {
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(roundStep(top, step));
  } else {
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setTickCount(6);
  }
}

void clear(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
}

}  // namespace

void drawChart(QChart& chart, const kit::ChartContent& content, const kit::ChartSettings& settings) {
  clear(chart);
  chart.setBackgroundBrush(toQColor(settings.RGBBk));
  chart.setBackgroundRoundness(0);
  chart.setMargins(QMargins(4, 2, 8, 2));
  chart.setPlotAreaBackgroundBrush(toQColor(settings.RGB3DBk));
  chart.setPlotAreaBackgroundVisible(true);
  chart.setTitleFont(chartFont(12, true));
  chart.setTitle(QStringLiteral("<center>%1<br>%2</center>")
                     .arg(toQString(settings.title).toHtmlEscaped(), toQString(settings.subtitle).toHtmlEscaped()));
  chart.legend()->setAlignment(Qt::AlignBottom);
  chart.legend()->setFont(chartFont(10, false));
  chart.legend()->setVisible(content.seriesCount > 0);
  if (content.seriesCount == 0) return;

  auto* bars = new QBarSeries;
  for (int s = 0; s < content.seriesCount; ++s) {
    auto* set = new QBarSet(trimmedText(content.seriesTexts[static_cast<std::size_t>(s)]));
    if (!settings.palette.empty())
      set->setColor(toQColor(settings.palette[static_cast<std::size_t>(s) % settings.palette.size()]));
    set->setBorderColor(toQColor(settings.LineColor));
    for (int p = 0; p < content.pointCount; ++p) set->append(content.value(s, p));
    bars->append(set);
  }
  chart.addSeries(bars);

  auto* points = new QBarCategoryAxis;
  for (int p = 0; p < content.pointCount; ++p) {
    const auto at = static_cast<std::size_t>(p);
    points->append(trimmedText(content.pointNumbers[at]) + QLatin1Char(' ') + trimmedText(content.pointNames[at]));
  }
  points->setLabelsFont(chartFont(10, false));
  // Beyond a few groups the texts no longer fit side by side: they stand upright.
  constexpr int kMostLevelTexts = 6;
  if (content.pointCount > kMostLevelTexts) points->setLabelsAngle(-90);
  points->setGridLineVisible(false);
  chart.addAxis(points, Qt::AlignBottom);
  bars->attachAxis(points);

  auto* values = new QValueAxis;
  values->setRange(0, content.scaleTop > 0 ? content.scaleTop : 1);
  setTicks(*values, content.scaleTop, content.scaleStep);
  values->setLabelFormat(QStringLiteral("%.") + QString::number(settings.Decimals) + QLatin1Char('f'));
  values->setLabelsFont(chartFont(10, false));
  values->setLinePenColor(toQColor(settings.LineColor));
  values->setGridLineVisible(settings.Grid != 0);
  chart.addAxis(values, Qt::AlignLeft);
  bars->attachAxis(values);
}

}  // namespace qav94::desktop
