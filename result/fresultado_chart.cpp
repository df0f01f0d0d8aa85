// TFRESULTADO::BitBtn5Click, "GRÁFICO": the selected range charted, a series per column and a
// point per row.

#include <cstdint>
#include <optional>
#include <string>

#include "kit/application.hpp"
#include "result/cell_number.hpp"
#include "result/fresultado.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

namespace {

// The block's counts are 16 bits each.
constexpr int kMostChartPoints = 65535;

// For empty or all-blank text the search returns npos, and npos + 1 wraps to 0, so the result is
// empty; "AB  " gives a length of 2.
std::string withoutTrailingBlanks(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

}  // namespace

// A cell as the user reads it in the grid: its row's name and its column's heading.
std::string TFRESULTADO::cellPlace(int column, int row) const {
  return withoutTrailingBlanks(StringGrid1.cell(2, row)) + ", " + withoutTrailingBlanks(StringGrid1.cell(column, 0));
}

// Checks the selection's size before touching the chart, then fills it between an open and a close
// of its values. A cell that can't be charted ends the fill early, so the window is shown only
// after a complete one.
void TFRESULTADO::BitBtn5Click() {
  const kit::Selection range = StringGrid1.selection();
  if (range.right == range.left && range.bottom == range.top) {
    application().informationBox(ansi("Selecione primeiro um intervalo numérico"));
    return;
  }
  // The difference is one less than the column count: ten columns give 9 and pass, eleven give 10
  // and are refused.
  if (range.right - range.left >= 10) {
    application().informationBox(ansi("O número de variáveis selecionadas ultrapassou ao limite de 10"));
    return;
  }
  if (range.bottom - range.top >= kMostChartPoints) {
    application().informationBox(ansi("O número de linhas selecionadas ultrapassou ao limite de ") +
                                 std::to_string(kMostChartPoints));
    return;
  }
  kit::TChartControl& chart = program_.fgrafico.ChartControl1;
  const auto series = static_cast<std::uint32_t>(range.right - range.left + 1);
  const auto points = static_cast<std::uint32_t>(range.bottom - range.top + 1);
  // Series count in the low 16 bits, point count in the high 16: 3 series of 12 points give
  // 786435. The sum is unsigned because 32768 points or more would overflow a signed int; the
  // limits above keep either count from spilling over.
  chart.set(kit::kChartOpenValues, 1, static_cast<std::int32_t>(series + 65536u * points));
  // Starting at 0, it stays 0 when no value is positive, and the scale's top is then 10.
  double largest = 0;
  for (int c = range.left; c <= range.right; ++c) {
    chart.setThisSerie(c - range.left);
    for (int r = range.top; r <= range.bottom; ++r) {
      const std::string& text = StringGrid1.cell(c, r);
      const std::optional<double> value = cellNumber(text);
      if (!value || !fitsSinglePrecision(*value)) {
        // The chart keeps what it showed.
        chart.discardValues();
        const std::string fault = value ? " contém um número grande demais para o gráfico (precisão simples): \""
                                        : " não contém um número: \"";
        application().warningBox(ansi("A célula ") + cellPlace(c, r) + ansi(fault) + text +
                                 ansi("\". O gráfico não foi alterado."));
        return;
      }
      // Series and points are numbered from 0 within the selection, not by grid position.
      // Narrowing to float relies on the check above.
      chart.set(kit::kChartValue, r - range.top, static_cast<float>(*value));
      if (*value > largest) largest = *value;
    }
  }
  // A largest value of 250 gives a top of 260 and, below, a step of 25.
  chart.set(kit::kChartScale, kit::kChartScaleTop, static_cast<float>(largest + 10));
  chart.set(kit::kChartCloseValues, 1, 0);
  for (int r = range.top; r <= range.bottom; ++r) {
    chart.set(kit::kChartPointNumber, r - range.top, std::to_string(r - range.top + 1));
    chart.set(kit::kChartPointName, r - range.top, StringGrid1.cell(2, r));
  }
  chart.set(kit::kChartScale, kit::kChartScaleStep, static_cast<float>(largest / 10));
  for (int c = range.left; c <= range.right; ++c)
    chart.set(kit::kChartSeriesText, c - range.left, StringGrid1.cell(c, 0));
  // The OR keeps the type bits already set, so charting again changes nothing here.
  chart.setpType(chart.pType() | 0x1000);
  chart.setLeftGap(80);
  program_.fgrafico.Show();
}

}  // namespace qav94::program
