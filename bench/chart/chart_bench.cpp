// chart-bench: the chart window's drawing of a charted range, from the control's content to the
// painted picture (drawChart, then the view rendered at its design size, 625 x 321), for 100
// and 65 535 points of one and of ten series. Medians of the runs; figures in README.md.
//
//   chart-bench [--runs N]

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QPixmap>

#include "desktop/chart_drawing.hpp"
#include "kit/chart_control.hpp"

namespace qav94::bench {
namespace {

// Synthetic content that depends only on the two counts, so every run and every execution draws
// the same chart.
kit::ChartContent contentOf(int series, int points) {
  kit::ChartContent content;
  content.seriesCount = series;
  content.pointCount = points;
  // One flat array holds all the series; widening before the product keeps it out of int
  // arithmetic.
  content.values.resize(static_cast<std::size_t>(series) * static_cast<std::size_t>(points));
  // Scatters the values without a random generator: 0, 919, 838 and so on. 7919 shares no factor
  // with 1000, so each value from 0 to 999 comes once per thousand, all below the scale's top.
  for (std::size_t i = 0; i < content.values.size(); ++i) content.values[i] = static_cast<float>((i * 7919) % 1000);
  for (int s = 0; s < series; ++s) content.seriesTexts.push_back("AP-ARROZ(EM CASCA)(1) " + std::to_string(s));
  for (int p = 0; p < points; ++p) {
    content.pointNumbers.push_back(std::to_string(p + 1));
    // Names repeat after 5000 points: point 5000 is MUNICIPIO 0 again.
    content.pointNames.push_back("MUNICIPIO " + std::to_string(p % 5000));
  }
  content.scaleTop = 1009;
  content.scaleStep = 99.9f;
  return content;
}

// Sorts its own copy. Of 11 times it takes the sixth smallest; of an even count, the upper middle
// one. The list must not be empty.
double medianMs(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace
}  // namespace qav94::bench

int main(int argc, char** argv) {
  using namespace qav94;
  int runs = 11;
  // A last `--runs` without a number is ignored. The minimum of 1 guarantees medianMs a time to
  // pick.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::stoi(argv[i + 1]));
  }
  QApplication application(argc, argv);
  kit::ChartSettings settings;
  settings.palette = {{0, 0, 255}, {255, 0, 0}, {0, 128, 0}, {255, 255, 0}, {255, 0, 255}};
  settings.title = "CENTRO DE ESTATISTICAS";
  settings.subtitle = "SAFRALIS 1994";

  std::printf("| series | points | median draw + paint | fastest | slowest |\n|---|---|---|---|---|\n");
  for (const int series : {1, 10}) {
    for (const int points : {100, 65535}) {
      const kit::ChartContent content = bench::contentOf(series, points);
      // The view owns the chart and serves all runs of this size, so later runs draw into a chart
      // already used.
      QChartView view(new QChart);
      view.resize(625, 321);
      std::vector<double> times;
      for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        desktop::drawChart(*view.chart(), content, settings);
        // Grabbing paints the view into a pixmap without showing a window, inside the timed span;
        // building the content stays outside it.
        const QPixmap picture = view.grab();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (picture.isNull()) return 1;
      }
      std::printf("| %d | %d | %.1f ms | %.1f ms | %.1f ms |\n", series, points, bench::medianMs(times),
                  *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
    }
  }
  return 0;
}
