#pragma once
// The chart window: a chart of a range of the result grid, shown beside the result window.

#include "kit/bit_btn.hpp"
#include "kit/chart_control.hpp"
#include "kit/form.hpp"

namespace qav94::program {

class Program;

class Tfgrafico : public kit::Form {
 public:
  explicit Tfgrafico(Program& program);

  kit::TChartControl ChartControl1{*this, "ChartControl1"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};  // OK
  kit::BitBtn BitBtn1{*this, "BitBtn1"};  // AJUDA

  void FormActivate() override;
  void BitBtn3Click();  // OK
  void BitBtn2Click();  // AJUDA
};

}  // namespace qav94::program
