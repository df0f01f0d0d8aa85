/*
 * Drives a chart control through numbered properties, with set(property, index, value), and checks
 * what it shows. Values go in between an open and a close; they stay aside until the close shows
 * them in a single change, or discardValues drops them. The fixture's observer counts those
 * changes, so a test can tell a held write from a shown one. The last test runs a table of refused
 * calls: each has to throw and leave content, settings and count as they were.
 */
#include "kit/chart_control.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "kit/error.hpp"
#include "kit/scripted_platform.hpp"
#include "test_form.hpp"

namespace qav94::kit {
namespace {

class ChartControlTest : public ::testing::Test {
 protected:
  // Order matters: the app takes the platform, the form the app and the log, the chart the form,
  // so each is built after what it refers to and destroyed before it.
  ScriptedPlatform platform;
  Application app{platform};
  test::Log log;
  test::LoggingForm form{app, "fgrafico", log};
  TChartControl chart{form, "ChartControl1"};
  int shownChanges = 0;

  void SetUp() override {
    chart.observe([this](const Control&, Change change) {
      if (change == Change::Items) ++shownChanges;
    });
  }

  // Both counts travel in one number, series in the low 16 bits and points above: open(2, 3) sends
  // 2 + 65536 * 3 = 196610. A series count of 65536 would spill into the points.
  void open(int series, int points) { chart.set(kChartOpenValues, 1, series + 65536 * points); }

  // A whole block: value (s, p) = 10 s + p.
  void writeBlock(int series, int points) {
    open(series, points);
    for (int s = 0; s < series; ++s) {
      // Picks the series that the following values go to; their index is only the point. No cell
      // may be skipped, as closing with a value missing throws.
      chart.setThisSerie(s);
      for (int p = 0; p < points; ++p) chart.set(kChartValue, p, static_cast<float>(10 * s + p));
    }
    chart.set(kChartCloseValues, 1, 0);
  }
};

TEST_F(ChartControlTest, WhatIsShownChangesOnlyWhenTheBlockCloses) {
  writeBlock(2, 3);
  chart.set(kChartSeriesText, 1, std::string("AP-ARROZ"));
  chart.set(kChartPointName, 2, std::string("XAPURI"));
  const ChartContent first = chart.content();
  EXPECT_EQ(first.seriesCount, 2);
  EXPECT_EQ(first.pointCount, 3);
  EXPECT_EQ(first.value(1, 2), 12.0f);
  EXPECT_EQ(first.seriesTexts, (std::vector<std::string>{"", "AP-ARROZ"}));

  shownChanges = 0;
  open(1, 2);
  chart.setThisSerie(0);
  chart.set(kChartValue, 0, 7.5f);
  // Scale and texts written inside a block wait for the close too, just like the values.
  chart.set(kChartScale, kChartScaleTop, 17.5f);
  chart.set(kChartSeriesText, 0, std::string("QT-MILHO"));
  EXPECT_EQ(chart.content(), first);
  EXPECT_EQ(shownChanges, 0);
  chart.set(kChartValue, 1, 2.0f);
  chart.set(kChartCloseValues, 1, 0);
  EXPECT_EQ(shownChanges, 1);
  EXPECT_EQ(chart.content().values, (std::vector<float>{7.5f, 2.0f}));
  EXPECT_EQ(chart.content().scaleTop, 17.5f);
  EXPECT_EQ(chart.content().seriesTexts, std::vector<std::string>{"QT-MILHO"});
  // The new block starts with blank names, one for each of its two points; XAPURI went with the
  // old block.
  EXPECT_EQ(chart.content().pointNames, (std::vector<std::string>{"", ""}));

  // Outside a block, texts and scale show at once.
  chart.set(kChartPointNumber, 1, std::string("2"));
  chart.set(kChartScale, kChartScaleStep, 0.75f);
  EXPECT_EQ(chart.content().pointNumbers[1], "2");
  EXPECT_EQ(chart.content().scaleStep, 0.75f);
  // One change from the close, one from the point number, one from the scale step.
  EXPECT_EQ(shownChanges, 3);
}

TEST_F(ChartControlTest, DiscardingAnOpenBlockKeepsWhatIsShown) {
  writeBlock(2, 2);
  const ChartContent shown = chart.content();
  open(3, 1);
  chart.set(kChartValue, 0, 1.0f);
  chart.discardValues();
  EXPECT_FALSE(chart.valuesOpen());
  EXPECT_EQ(chart.content(), shown);
  EXPECT_THROW(chart.set(kChartValue, 0, 1.0f), Error);
}

TEST_F(ChartControlTest, TheProgramsPublishedPropertiesGoByTheirNumbers) {
  ChartSettings design;
  design.pType = 17666;
  design.LeftGap = 30;
  chart.setSettings(design);
  chart.setpType(chart.pType() | 0x1000);
  chart.setLeftGap(80);
  // 17666 is 0x4502, where the 0x1000 bit is clear, so the result is 0x5502.
  EXPECT_EQ(chart.settings().pType, 17666 | 0x1000);
  EXPECT_EQ(chart.LeftGap(), 80);
  // Each single setter leaves one operation; setSettings before them leaves none.
  EXPECT_EQ(platform.chartOperations(),
            (std::vector<ChartOperation>{{kChartTypeFlags, 0, 17666 | 0x1000}, {kChartLeftGap, 0, 80}}));
}

TEST_F(ChartControlTest, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::function<void()> operation;
  };
  // Limits refer to the 2 by 3 block written before each case, unless the case opens its own:
  // point 3 and series 2 are one past the last.
  const Case cases[] = {
      {"a value outside a block", [this] { chart.set(kChartValue, 0, 1.0f); }},
      {"a series chosen outside a block", [this] { chart.setThisSerie(0); }},
      {"closing with no block open", [this] { chart.set(kChartCloseValues, 1, 0); }},
      {"a block of no points", [this] { open(2, 0); }},
      {"a block of no series", [this] { open(0, 2); }},
      {"a point past the last",
       [this] {
         open(1, 2);
         chart.set(kChartValue, 2, 1.0f);
       }},
      {"a negative point",
       [this] {
         open(1, 2);
         chart.set(kChartValue, -1, 1.0f);
       }},
      {"a series past the last",
       [this] {
         open(2, 1);
         chart.setThisSerie(2);
       }},
      {"a block closed with a value missing",
       [this] {
         open(2, 1);
         chart.set(kChartValue, 0, 1.0f);
         chart.set(kChartCloseValues, 1, 0);
       }},
      {"a point text past the last", [this] { chart.set(kChartPointName, 3, std::string("X")); }},
      {"a series text past the last", [this] { chart.set(kChartSeriesText, 2, std::string("X")); }},
      {"a scale element it does not have", [this] { chart.set(kChartScale, 2, 1.0f); }},
      {"a value of the wrong kind", [this] { chart.set(kChartPointName, 0, 1.0f); }},
      {"a text for a number", [this] { chart.set(kChartLeftGap, 0, std::string("80")); }},
      {"an unknown property", [this] { chart.set(12, 1, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Some cases throw with their own block still open; dropping it gives the next case the same
    // start.
    chart.discardValues();
    writeBlock(2, 3);
    const ChartContent shown = chart.content();
    const ChartSettings settings = chart.settings();
    shownChanges = 0;
    EXPECT_THROW(c.operation(), Error);
    EXPECT_EQ(chart.content(), shown);
    EXPECT_EQ(chart.settings(), settings);
    EXPECT_EQ(shownChanges, 0);
  }
}

}  // namespace
}  // namespace qav94::kit
