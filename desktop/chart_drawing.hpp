#pragma once
// A chart control's content drawn as a QtCharts chart: grouped bars, one set per series in the
// palette's colours, a legend of the series texts, the point texts under each group, a value
// axis from 0 to the scale's upper end, the two titles on top.

#include "kit/chart_control.hpp"

#include <QChart>

namespace qav94::desktop {

// Replaces whatever chart held.
void drawChart(QChart& chart, const kit::ChartContent& content, const kit::ChartSettings& settings);

}  // namespace qav94::desktop
