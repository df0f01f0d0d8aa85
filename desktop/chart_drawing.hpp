#pragma once
// A chart control's content drawn as a QtCharts chart: grouped bars, one set per series in the
// palette's colours (a line per series when the bars would be narrower than a pixel), a legend
// of the series texts, the point texts under the points (thinned so they stay legible), a
// value axis from 0 to the scale's upper end, the two titles on top.

#include <QChart>

#include "kit/chart_control.hpp"

namespace qav94::desktop {

// Replaces whatever chart held.
void drawChart(QChart& chart, const kit::ChartContent& content, const kit::ChartSettings& settings);

// How many points a point text stands for when not every point keeps its text: 1 when all the
// upright texts fit across the plot's width with room between them, else the step between the
// points that keep theirs.
int pointTextStep(int points, double plotWidth, double textHeight);

// Whether series x points bars can each be drawn at least a pixel wide across the plot's width.
bool barsFit(int series, int points, double plotWidth);

// A series' values as a line of at most two points per pixel column: the least and the largest
// of the points each column covers, in their order, so the line reaches every value it would
// reach drawn point by point.
QList<QPointF> seriesLine(const kit::ChartContent& content, int series, int pixelColumns);

}  // namespace qav94::desktop
