#pragma once
// The chart control: S series of M points with a text per series and two texts per point,
// set by property number and element as the old control took them. Values are written inside
// a value block (opened with the counts, closed when every value is in); what the chart shows
// changes only when the block closes, so a half-written chart is never drawn. Every accepted
// operation is told to the platform.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "kit/control.hpp"

namespace qav94::kit {

using ChartValue = std::variant<std::int32_t, float, std::string>;

struct ChartOperation {
  int property = 0;
  int element = 0;
  ChartValue value;
  friend bool operator==(const ChartOperation&, const ChartOperation&) = default;
};

// The property numbers the control takes.
enum ChartProperty : int {
  kChartTypeFlags = 11,    // pType
  kChartOpenValues = 15,   // element 1: series count in the low 16 bits, point count in the high
  kChartCloseValues = 16,  // element 1: 0
  kChartValue = 17,        // element p: value of point p of the selected series
  kChartScale = 26,        // element 1: upper end of the value scale; element 4: its step
  kChartLeftGap = 27,      // LeftGap
  kChartPointName = 68,    // element p: second text of point p
  kChartSeriesText = 69,   // element s: text of series s
  kChartPointNumber = 70,  // element p: first text of point p
  kChartThisSerie = 86     // the series the values that follow belong to
};
inline constexpr int kChartScaleTop = 1;
inline constexpr int kChartScaleStep = 4;

// The published properties and design-time data, as stored with a form.
struct ChartSettings {
  std::int32_t pType = 0;
  std::int32_t Style = 0;
  int LeftGap = 0, RightGap = 0, TopGap = 0, BottomGap = 0;
  int Decimals = 0;
  int PointType = 0;
  int Scheme = 0, Stacked = 0, Grid = 0, FixedGap = 0, DblClkDlg = 0, LineStyle = 0;
  int RigClkDlg = 0;
  int WallWidth = 0;
  int LineWidth = 0;
  Color LineColor, LineBkColor, RGBBarHorz, RGBBk, RGB2DBk, RGB3DBk;
  std::int32_t CustTool = 0;
  int VertGridGap = 0;
  // Series s is drawn in colour s modulo the palette's size.
  std::vector<Color> palette;
  std::string title, subtitle;
  friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

// What the chart shows.
struct ChartContent {
  int seriesCount = 0;
  int pointCount = 0;
  std::vector<float> values;  // series after series
  std::vector<std::string> seriesTexts;
  std::vector<std::string> pointNumbers;  // first text of each point
  std::vector<std::string> pointNames;    // second text of each point
  float scaleTop = 0;
  float scaleStep = 0;

  float value(int series, int point) const {
    return values[static_cast<std::size_t>(series) * static_cast<std::size_t>(pointCount) +
                  static_cast<std::size_t>(point)];
  }
  friend bool operator==(const ChartContent&, const ChartContent&) = default;
};

class TChartControl : public Control {
 public:
  TChartControl(Form& owner, std::string name, Control* parent = nullptr);

  // One operation. Refused with kit::Error: a property number the control does not take, a
  // value of the wrong kind, a value or series selection outside an open block, a series or
  // point number out of range, a block of no series or no points, a block closed with values
  // missing. Texts and scale settings written inside a block show when it closes; written
  // outside one, at once.
  void set(int property, int element, ChartValue value);
  // Closes an open block without showing it: the chart keeps what it showed.
  void discardValues();
  bool valuesOpen() const { return open_; }

  const ChartContent& content() const { return shown_; }
  const ChartSettings& settings() const { return settings_; }
  // Design-time settings; the chart is drawn anew.
  void setSettings(ChartSettings settings);

  // The published properties the program sets by name (properties 86, 11 and 27).
  int ThisSerie() const { return thisSerie_; }
  void setThisSerie(int series) { set(kChartThisSerie, 0, series); }
  std::int32_t pType() const { return settings_.pType; }
  void setpType(std::int32_t flags) { set(kChartTypeFlags, 0, flags); }
  int LeftGap() const { return settings_.LeftGap; }
  void setLeftGap(int gap) { set(kChartLeftGap, 0, gap); }

 private:
  void openValues(std::int32_t counts);
  void closeValues();
  void setValue(int point, float value);
  void setText(int property, int element, std::string text);
  void setScale(int element, float value);
  // Where texts and scale settings go: the open block, or what is shown.
  ChartContent& target() { return open_ ? pending_ : shown_; }
  // What is shown changed, unless the write went into an open block.
  void targetChanged();

  ChartSettings settings_;
  ChartContent shown_;
  ChartContent pending_;
  std::vector<bool> written_;  // of pending_.values
  bool open_ = false;
  int thisSerie_ = 0;
};

}  // namespace qav94::kit
