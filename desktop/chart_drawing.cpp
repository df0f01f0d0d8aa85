#include "desktop/chart_drawing.hpp"

#include <algorithm>
#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include "desktop/font_mapping.hpp"
#include "desktop/qt_color.hpp"
#include "desktop/qt_text.hpp"

namespace qav94::desktop {
namespace {

// The chart's design width, for a chart not laid out yet.
constexpr double kDesignWidth = 625;
// What the value axis, its texts and the margins take of the width.
constexpr double kBesidePlot = 110;
// A point text no longer than this: the texts stand upright under the plot, so their length is
// height the plot gives up.
constexpr double kLongestPointText = 110;
// Bars are a group per point, each bar this part of its group's width at most.
constexpr double kWidestBars = 0.8;
// Beyond a few groups the texts no longer fit side by side level: they stand upright.
constexpr int kMostLevelTexts = 6;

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

double plotWidthOf(const QChart& chart) {
  const double width = chart.size().width();
  return (width > kBesidePlot ? width : kDesignWidth) - kBesidePlot;
}

QString pointText(const kit::ChartContent& content, int point, const QFontMetricsF& metrics) {
  const auto at = static_cast<std::size_t>(point);
  const QString text = trimmedText(content.pointNumbers[at]) + QLatin1Char(' ') + trimmedText(content.pointNames[at]);
  return metrics.elidedText(text, Qt::ElideRight, kLongestPointText);
}

void addBars(QChart& chart, const kit::ChartContent& content, const kit::ChartSettings& settings, double plotWidth) {
  auto* bars = new QBarSeries;
  const double barWidth = plotWidth / (static_cast<double>(content.pointCount) * content.seriesCount);
  bars->setBarWidth(std::min(kWidestBars, std::max(0.5, 2 / barWidth)));
  for (int s = 0; s < content.seriesCount; ++s) {
    auto* set = new QBarSet(trimmedText(content.seriesTexts[static_cast<std::size_t>(s)]));
    if (!settings.palette.empty())
      set->setColor(toQColor(settings.palette[static_cast<std::size_t>(s) % settings.palette.size()]));
    // A bar of a few pixels is all border: its colour is what tells the series apart.
    if (barWidth * bars->barWidth() >= 4) {
      set->setBorderColor(toQColor(settings.LineColor));
    } else {
      set->setPen(Qt::NoPen);
    }
    QList<qreal> values;
    values.reserve(content.pointCount);
    for (int p = 0; p < content.pointCount; ++p) values.append(content.value(s, p));
    set->append(values);
    bars->append(set);
  }
  chart.addSeries(bars);
}

void addLines(QChart& chart, const kit::ChartContent& content, const kit::ChartSettings& settings, double plotWidth) {
  for (int s = 0; s < content.seriesCount; ++s) {
    auto* line = new QLineSeries;
    line->setName(trimmedText(content.seriesTexts[static_cast<std::size_t>(s)]));
    if (!settings.palette.empty()) {
      line->setColor(toQColor(settings.palette[static_cast<std::size_t>(s) % settings.palette.size()]));
    }
    line->replace(seriesLine(content, s, static_cast<int>(plotWidth)));
    chart.addSeries(line);
  }
}

// Every point's text under its group, or every step-th one's at its point.
QAbstractAxis* pointAxis(const kit::ChartContent& content, double plotWidth, bool everyText) {
  const QFont font = chartFont(10, false);
  const QFontMetricsF metrics(font);
  QAbstractAxis* axis = nullptr;
  if (everyText) {
    auto* categories = new QBarCategoryAxis;
    QStringList texts;
    for (int p = 0; p < content.pointCount; ++p) texts.append(pointText(content, p, metrics));
    categories->append(texts);
    axis = categories;
  } else {
    // A text under the middle of the points it stands for: Qt fits a category's text to the
    // category's width, so each spans its points.
    auto* marks = new QCategoryAxis;
    marks->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    marks->setRange(-0.5, content.pointCount - 0.5);
    marks->setStartValue(-0.5);
    const int step = pointTextStep(content.pointCount, plotWidth, metrics.height());
    for (int first = 0; first < content.pointCount; first += step) {
      const int end = std::min(first + step, content.pointCount);
      marks->append(pointText(content, (first + end - 1) / 2, metrics), end - 0.5);
    }
    axis = marks;
  }
  axis->setLabelsFont(font);
  if (content.pointCount > kMostLevelTexts) axis->setLabelsAngle(-90);
  axis->setGridLineVisible(false);
  return axis;
}

// The series texts whole: in a row under the plot when they fit there, else in a column beside
// it, which leaves the plot its height; a text cut all the same shows whole as a tip. The width
// the legend takes from the plot.
double placeLegend(QLegend& legend, const kit::ChartContent& content, double chartWidth) {
  legend.setFont(chartFont(10, false));
  legend.setShowToolTips(true);
  legend.setVisible(content.seriesCount > 0);
  const QFontMetricsF metrics(legend.font());
  constexpr double kMarkerRoom = 30;
  double row = 0, widest = 0;
  for (const std::string& text : content.seriesTexts) {
    const double width = metrics.horizontalAdvance(trimmedText(text)) + kMarkerRoom;
    row += width;
    widest = std::max(widest, width);
  }
  const bool below = row <= chartWidth - 20;
  legend.setAlignment(below ? Qt::AlignBottom : Qt::AlignRight);
  return below ? 0 : widest;
}

}  // namespace

int pointTextStep(int points, double plotWidth, double textHeight) {
  // Qt cuts an upright text to a mark unless its category is wider than the text is high, with
  // room to spare: a text every two text heights.
  const int room = std::max(1, static_cast<int>(plotWidth / (textHeight * 2)));
  return points <= room ? 1 : (points + room - 1) / room;
}

bool barsFit(int series, int points, double plotWidth) {
  return plotWidth * kWidestBars / (static_cast<double>(series) * points) >= 1;
}

QList<QPointF> seriesLine(const kit::ChartContent& content, int series, int pixelColumns) {
  QList<QPointF> line;
  const int points = content.pointCount;
  const int columns = std::max(1, pixelColumns);
  if (points <= 2 * columns) {
    line.reserve(points);
    for (int p = 0; p < points; ++p) line.append(QPointF(p, content.value(series, p)));
    return line;
  }
  line.reserve(2 * columns);
  for (int column = 0; column < columns; ++column) {
    const int first = static_cast<int>(static_cast<std::int64_t>(points) * column / columns);
    const int end = static_cast<int>(static_cast<std::int64_t>(points) * (column + 1) / columns);
    int least = first, largest = first;
    for (int p = first + 1; p < end; ++p) {
      if (content.value(series, p) < content.value(series, least)) least = p;
      if (content.value(series, p) > content.value(series, largest)) largest = p;
    }
    for (int p : {std::min(least, largest), std::max(least, largest)}) {
      if (line.isEmpty() || line.constLast().x() != p) line.append(QPointF(p, content.value(series, p)));
    }
  }
  return line;
}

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
  const double legendWidth = placeLegend(*chart.legend(), content, plotWidthOf(chart) + kBesidePlot);
  if (content.seriesCount == 0) return;

  const double plotWidth = plotWidthOf(chart) - legendWidth;
  const bool bars = barsFit(content.seriesCount, content.pointCount, plotWidth);
  if (bars) {
    addBars(chart, content, settings, plotWidth);
  } else {
    addLines(chart, content, settings, plotWidth);
  }
  // Bars of their own category each keep their text while the texts fit side by side.
  const bool everyText = bars && content.pointCount <= plotWidth / QFontMetricsF(chartFont(10, false)).height();
  QAbstractAxis* points = pointAxis(content, plotWidth, everyText);
  chart.addAxis(points, Qt::AlignBottom);

  auto* values = new QValueAxis;
  values->setRange(0, content.scaleTop > 0 ? content.scaleTop : 1);
  setTicks(*values, content.scaleTop, content.scaleStep);
  values->setLabelFormat(QStringLiteral("%.") + QString::number(settings.Decimals) + QLatin1Char('f'));
  values->setLabelsFont(chartFont(10, false));
  values->setLinePenColor(toQColor(settings.LineColor));
  values->setGridLineVisible(settings.Grid != 0);
  chart.addAxis(values, Qt::AlignLeft);
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(points);
    series->attachAxis(values);
  }
}

}  // namespace qav94::desktop
