// "GRÁFICO" of the result window: the operations it sends the chart control for a selected
// range, its refusals, a cell that is no number, and the chart window beside the result.

#include <optional>
#include <utility>

#include "query_fixture.hpp"

namespace qav94::program::test {
namespace {

using kit::ChartOperation;

// 17666 is 0x4502 and lacks the bit 0x1000, so the result is 0x5502, or 21762. The tests expect it
// both as the value of property 11 and from pType().
constexpr std::int32_t kTypeFlags = 17666 | 0x1000;

// For a text of blanks only, find_last_not_of gives npos; adding 1 wraps to 0 and the result is
// empty.
std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// Each test runs a real query and charts from inside the result window. The two references point
// into the program owned by the base fixture, which is constructed first.
class ChartTest : public QueryTest {
 protected:
  TFRESULTADO& result = program.FRESULTADO;
  kit::TChartControl& chart = program.fgrafico.ChartControl1;

  // Acre's 22 municipalities with every variable of three crops: 15 columns.
  void SetUp() override {
    // This override replaces the base version, so the base set-up runs only because it is called
    // here.
    QueryTest::SetUp();
    writeAcreTables();
    chooseAcreMunicipalities();
    chooseProducts({"504", "620", "621"});
  }

  // Runs body while the result window shows; "OK" closes it afterwards.
  void whileResultShows(const std::function<void()>& body) {
    // Records are cleared when the window opens, so body sees only what it causes itself. A failed
    // ASSERT inside body returns from body alone, and the click below still closes the window.
    runQuery([this, body](kit::Form&) {
      platform.clearRecords();
      body();
      result.BitBtn1.click();
    });
  }

  // Takes the user's route, selection and then button. The grid orders the range and moves it into
  // the free cells, so a test that needs an exact size must first make the grid large enough.
  void chartRange(kit::Selection range) {
    result.StringGrid1.userSelect(range);
    result.BitBtn5.click();
  }

  // Holds the operations since the last clearRecords(); charting twice without clearing leaves
  // both in it.
  const std::vector<ChartOperation>& operations() const { return platform.chartOperations(); }
};

TEST_F(ChartTest, OneRowOfThreeColumnsSendsItsOperationsInOrder) {
  whileResultShows([this] {
    kit::StringGrid& grid = result.StringGrid1;
    grid.setCell(3, 5, "1.5");
    grid.setCell(4, 5, "250");
    grid.setCell(5, 5, "-2");
    chartRange({3, 5, 5, 5});
    const std::string name = grid.cell(2, 5);
    // The first operation packs the block's size: series in the low 16 bits and points in the high
    // ones, here 3 and 1. The largest value, 250, gives the upper scale 250 + 10 and the step 250
    // / 10. The point is named by column 2 of its row, and the series by the headings in row 0.
    EXPECT_EQ(operations(), (std::vector<ChartOperation>{
                                {15, 1, 3 + 65536},
                                {86, 0, 0},
                                {17, 0, 1.5f},
                                {86, 0, 1},
                                {17, 0, 250.0f},
                                {86, 0, 2},
                                {17, 0, -2.0f},
                                {26, 1, 260.0f},
                                {16, 1, 0},
                                {70, 0, std::string("1")},
                                {68, 0, name},
                                {26, 4, 25.0f},
                                {69, 0, grid.cell(3, 0)},
                                {69, 1, grid.cell(4, 0)},
                                {69, 2, grid.cell(5, 0)},
                                {11, 0, kTypeFlags},
                                {27, 0, 80},
                            }));
    EXPECT_EQ(chart.content().values, (std::vector<float>{1.5f, 250.0f, -2.0f}));
    EXPECT_EQ(chart.content().pointNames, std::vector<std::string>{name});
    EXPECT_EQ(events(), (std::vector<std::string>{"show fgrafico"}));
    EXPECT_TRUE(messages().empty());
  });
}

// The shape every charting sends: the block of values series by series, the upper scale, the
// close, the texts of the points, the scale step, the series texts, the flags and the margin.
std::vector<int> propertiesOfCharting(int series, int points) {
  // The length is 6 + series * (points + 2) + 2 * points. One series of five points gives 23
  // entries, and the three series of one point in the test above give 17.
  std::vector<int> properties{15};
  for (int s = 0; s < series; ++s) {
    properties.push_back(86);
    properties.insert(properties.end(), static_cast<std::size_t>(points), 17);
  }
  properties.insert(properties.end(), {26, 16});
  for (int p = 0; p < points; ++p) properties.insert(properties.end(), {70, 68});
  properties.push_back(26);
  properties.insert(properties.end(), static_cast<std::size_t>(series), 69);
  properties.insert(properties.end(), {11, 27});
  return properties;
}

TEST_F(ChartTest, EachSelectionChartsItsColumnsAsSeriesAndItsRowsAsPoints) {
  struct Case {
    const char* what;
    kit::Selection range;
    std::vector<std::pair<std::pair<int, int>, std::string>> cells;  // written into the grid first
    // Set only where the case writes its own numbers; otherwise the test works both out from the
    // selected cells.
    std::optional<float> top, step;                                  // none: from the largest value of the grid
  };
  const Case cases[] = {
      {"one column, five rows",
       {3, 2, 3, 6},
       {{{3, 2}, "10"}, {{3, 3}, "20.5"}, {{3, 4}, "3"}, {{3, 5}, "0"}, {{3, 6}, "7"}},
       30.5f,
       2.05f},
      {"ten columns", {3, 2, 12, 4}, {}, std::nullopt, std::nullopt},
      {"every row of two columns", {5, 2, 6, 23}, {}, std::nullopt, std::nullopt},
      {"all values negative",
       {3, 2, 4, 3},
       {{{3, 2}, "-1"}, {{3, 3}, "-2.5"}, {{4, 2}, "-3"}, {{4, 3}, "-4"}},
       10.0f,
       0.0f},
      {"the largest value 250",
       {7, 3, 8, 4},
       {{{7, 3}, "250"}, {{7, 4}, "12"}, {{8, 3}, "0.5"}, {{8, 4}, "249.75"}},
       260.0f,
       25.0f},
  };
  // The expected scale is the largest value plus 10 and a step of a tenth: 20.5 gives 30.5 and
  // 2.05. The largest value is counted from 0 upwards, so a range of negative values gives 10 and
  // a step of 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    whileResultShows([&] {
      kit::StringGrid& grid = result.StringGrid1;
      // Two heading rows and 22 municipalities. The case of every row ends at row 23 and would be
      // cut short in a smaller grid.
      ASSERT_EQ(grid.rowCount(), 24);
      for (const auto& [at, text] : c.cells) grid.setCell(at.first, at.second, text);
      chartRange(c.range);
      const int series = c.range.right - c.range.left + 1;
      const int points = c.range.bottom - c.range.top + 1;

      std::vector<int> properties;
      for (const ChartOperation& op : operations()) properties.push_back(op.property);
      // This stops the case on a wrong shape, because the lines below pick values by property
      // number and std::get throws when an operation holds another type.
      ASSERT_EQ(properties, propertiesOfCharting(series, points));
      // For two series of 22 points this is 2 + 65536 * 22 = 1441794.
      EXPECT_EQ(operations().front(), (ChartOperation{15, 1, series + 65536 * points}));

      // Starting at 0 and not at the first value is what makes the all-negative case come out as
      // 10 and 0.
      double largest = 0;
      std::vector<float> values;
      std::vector<std::string> numbers, names, headings;
      std::vector<float> scale;
      for (const ChartOperation& op : operations()) {
        if (op.property == 17) values.push_back(std::get<float>(op.value));
        // Property 26 occurs twice, so the order of sending tells them apart: the upper scale
        // first, then the step.
        if (op.property == 26) scale.push_back(std::get<float>(op.value));
        if (op.property == 70) numbers.push_back(std::get<std::string>(op.value));
        if (op.property == 68) names.push_back(std::get<std::string>(op.value));
        if (op.property == 69) headings.push_back(std::get<std::string>(op.value));
      }
      std::vector<float> expectedValues;
      std::vector<std::string> expectedNumbers, expectedNames, expectedHeadings;
      // Columns are the outer loop because the values arrive one whole series after another.
      // Swapping the loops would compare a transposed block.
      for (int col = c.range.left; col <= c.range.right; ++col) {
        expectedHeadings.push_back(grid.cell(col, 0));
        for (int row = c.range.top; row <= c.range.bottom; ++row) {
          expectedValues.push_back(std::stof(grid.cell(col, row)));
          largest = std::max(largest, std::stod(grid.cell(col, row)));
        }
      }
      for (int row = c.range.top; row <= c.range.bottom; ++row) {
        // Points are numbered from 1 within the selection: a range that starts at grid row 3 still
        // begins with "1".
        expectedNumbers.push_back(std::to_string(row - c.range.top + 1));
        expectedNames.push_back(grid.cell(2, row));
      }
      EXPECT_EQ(values, expectedValues);
      EXPECT_EQ(numbers, expectedNumbers);
      EXPECT_EQ(names, expectedNames);
      EXPECT_EQ(headings, expectedHeadings);
      ASSERT_EQ(scale.size(), 2U);
      EXPECT_FLOAT_EQ(scale[0], c.top.value_or(static_cast<float>(largest + 10)));
      EXPECT_FLOAT_EQ(scale[1], c.step.value_or(static_cast<float>(largest / 10)));
      EXPECT_EQ(operations()[operations().size() - 2], (ChartOperation{11, 0, kTypeFlags}));
      EXPECT_EQ(operations().back(), (ChartOperation{27, 0, 80}));

      EXPECT_EQ(chart.content().seriesCount, series);
      EXPECT_EQ(chart.content().pointCount, points);
      EXPECT_TRUE(program.fgrafico.visible());
      EXPECT_TRUE(messages().empty());
    });
    // Closed between cases, so that the visible() check of the next case depends on its own
    // charting.
    program.fgrafico.Close();
  }
}

TEST_F(ChartTest, RefusedSelectionsLeaveTheChartAsItWas) {
  struct Case {
    const char* what;
    kit::Selection range;
    std::string message;
  };
  const Case cases[] = {
      {"a single cell", {4, 3, 4, 3}, line("Selecione primeiro um intervalo numérico")},
      {"eleven columns", {3, 2, 13, 2}, line("O número de variáveis selecionadas ultrapassou ao limite de 10")},
      {"eleven columns of many rows",
       {4, 2, 14, 20},
       line("O número de variáveis selecionadas ultrapassou ao limite de 10")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    whileResultShows([&] {
      // A valid range is charted first so that there is content a refusal could damage. The window
      // is then closed, which lets the check below show that a refusal does not open it.
      chartRange({3, 2, 4, 3});
      program.fgrafico.Close();
      const kit::ChartContent before = chart.content();
      const std::int32_t flags = chart.pType();
      platform.clearRecords();
      // Columns 3 to 13 and 4 to 14 are eleven each, one over the limit; the ten-column case above
      // is still accepted.
      chartRange(c.range);
      EXPECT_EQ(messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(platform.messages().front().kind, kit::MessageKind::Information);
      EXPECT_TRUE(operations().empty());
      EXPECT_EQ(chart.content(), before);
      EXPECT_EQ(chart.pType(), flags);
      EXPECT_FALSE(program.fgrafico.visible());
    });
  }
}

// The block's point count has 16 bits: one more point is refused before any operation, with
// the limit named, instead of wrapping round to a block of no points.
TEST_F(ChartTest, MorePointsThanTheBlockTakesAreRefusedBeforeAnyOperation) {
  whileResultShows([this] {
    kit::StringGrid& grid = result.StringGrid1;
    constexpr int kMost = 65535;
    // Two heading rows and 65537 data rows, enough for the longer refused range to end on the last
    // row, 65538. In a smaller grid the selection would be cut to fit and might pass the limit
    // unnoticed.
    grid.setRowCount(2 + kMost + 2);
    for (int row = 2; row < grid.rowCount(); ++row) grid.setCell(3, row, std::to_string(row % 97));

    // In 16 bits 65536 would become 0 and 65537 would become 1. The second count shows that the
    // refusal does not depend on the wrapped number being 0.
    for (const int points : {kMost + 1, kMost + 2}) {
      SCOPED_TRACE(points);
      platform.clearRecords();
      chartRange({3, 2, 3, 2 + points - 1});
      EXPECT_EQ(messages(),
                std::vector<std::string>{line("O número de linhas selecionadas ultrapassou ao limite de 65535")});
      EXPECT_EQ(platform.messages().front().kind, kit::MessageKind::Information);
      EXPECT_TRUE(operations().empty());
      EXPECT_FALSE(program.fgrafico.visible());
    }

    platform.clearRecords();
    chartRange({3, 2, 3, 2 + kMost - 1});
    EXPECT_TRUE(messages().empty());
    // The product is worked out unsigned because 65536 * 65535 does not fit a signed 32-bit
    // integer. The sum 4294901761 has the same bits as -65535, the value compared here.
    EXPECT_EQ(operations().front(), (ChartOperation{15, 1, static_cast<std::int32_t>(1u + 65536u * kMost)}));
    ASSERT_EQ(chart.content().pointCount, kMost);
    // The last point comes from grid row 65536, and 65536 % 97 is 61, so a block cut short or
    // shifted by a row would show another value.
    EXPECT_EQ(chart.content().value(0, kMost - 1), static_cast<float>((2 + kMost - 1) % 97));
    EXPECT_EQ(chart.content().pointNumbers.back(), "65535");
    EXPECT_TRUE(program.fgrafico.visible());
  });
}

TEST_F(ChartTest, ACellThatIsNoNumberEndsTheChartingWithItsPlaceAndText) {
  const std::string noNumber = line(" não contém um número: \"");
  const std::string tooLarge = line(" contém um número grande demais para o gráfico (precisão simples): \"");
  struct Case {
    const char* what;
    std::string text;
    std::string fault;
  };
  // Two faults are told apart. Text that is not a plain number gets the first message; a number
  // beyond the range of float gets the second, even 1e400, which a double cannot hold either.
  const Case cases[] = {{"an empty cell", "", noNumber},
                        {"a name", "RIO BRANCO", noNumber},
                        {"a comma decimal", "1,5", noNumber},
                        {"two numbers", "1 2", noNumber},
                        {"infinity spelt out", "inf", noNumber},
                        {"beyond single precision", "9e99", tooLarge},
                        {"beyond it below zero", "-3.5e38", tooLarge},
                        {"beyond double precision", "1e400", tooLarge}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    whileResultShows([&] {
      chartRange({3, 2, 4, 4});
      program.fgrafico.Close();
      const kit::ChartContent before = chart.content();
      platform.clearRecords();
      // The bad cell is the second point of the third series, so two complete series are sent
      // before it is reached.
      result.StringGrid1.setCell(5, 3, c.text);
      chartRange({3, 2, 5, 4});
      // The cell as the user finds it: by its row's name and its column's heading, not by the
      // grid's count of rows, which takes in the heading rows.
      const std::string place = result.StringGrid1.cell(2, 3) + ", " + trimmed(result.StringGrid1.cell(5, 0));
      // An empty name would let the expected message match without naming a row.
      ASSERT_NE(result.StringGrid1.cell(2, 3), "");
      EXPECT_EQ(messages(), std::vector<std::string>{line("A célula ") + place + c.fault + c.text +
                                                     line("\". O gráfico não foi alterado.")});
      EXPECT_EQ(platform.messages().front().kind, kit::MessageKind::Warning);
      // The block opened and its values went in up to the bad cell; it was closed unshown.
      ASSERT_EQ(operations().size(), 11U);
      // One block size, two series of one index and three values, then the third index and its
      // first value: 1 + 4 + 4 + 2 = 11. The last one sent is therefore the cell just above the
      // bad one.
      EXPECT_EQ(operations().back(), (ChartOperation{17, 0, std::stof(result.StringGrid1.cell(5, 2))}));
      EXPECT_FALSE(chart.valuesOpen());
      // Seven values had been sent by then, yet the content still equals that of the earlier
      // charting.
      EXPECT_EQ(chart.content(), before);
      EXPECT_FALSE(program.fgrafico.visible());

      // The next charting starts afresh.
      chartRange({3, 2, 4, 3});
      // Column 5 still holds the bad text, but this range stops at column 4, so charting succeeds.
      EXPECT_EQ(chart.content().pointCount, 2);
      EXPECT_TRUE(program.fgrafico.visible());
    });
  }
}

TEST_F(ChartTest, ChartingTwiceShowsOnlyTheSecondRange) {
  whileResultShows([this] {
    const kit::StringGrid& grid = result.StringGrid1;
    // The first range, three series of five points, is larger than the second in both directions,
    // so anything left over from it would show in the counts and lists below.
    chartRange({3, 2, 5, 6});
    chartRange({8, 10, 9, 11});
    const kit::ChartContent& shown = chart.content();
    EXPECT_EQ(shown.seriesCount, 2);
    EXPECT_EQ(shown.pointCount, 2);
    // Series by series: both rows of column 8, then both rows of column 9.
    EXPECT_EQ(shown.values, (std::vector<float>{std::stof(grid.cell(8, 10)), std::stof(grid.cell(8, 11)),
                                                std::stof(grid.cell(9, 10)), std::stof(grid.cell(9, 11))}));
    EXPECT_EQ(shown.seriesTexts, (std::vector<std::string>{grid.cell(8, 0), grid.cell(9, 0)}));
    EXPECT_EQ(shown.pointNumbers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(shown.pointNames, (std::vector<std::string>{grid.cell(2, 10), grid.cell(2, 11)}));
    // Shown once, brought to the front the second time; the flag stays set.
    EXPECT_EQ(events(), (std::vector<std::string>{"show fgrafico", "raise fgrafico"}));
    EXPECT_EQ(chart.pType(), kTypeFlags);
  });
}

TEST_F(ChartTest, TheChartWindowPlacesItselfTakesTheFocusAndOutlivesTheResult) {
  // Set before the window opens, because the expected position is worked out from this screen
  // size.
  platform.setScreenSize(800, 600);
  whileResultShows([this] {
    chartRange({3, 2, 4, 3});
    Tfgrafico& window = program.fgrafico;
    EXPECT_EQ(app.activeForm(), &window);
    // Integer division: 157 / 2 gives 78. The top is (600 - 416 + 60) / 2 = 122, which is 30 below
    // the centred place.
    EXPECT_EQ(window.left(), (800 - 643) / 2);
    EXPECT_EQ(window.top(), (600 - 416 + 60) / 2);
    EXPECT_EQ(window.focusedControl(), &window.BitBtn3);
    window.BitBtn1.click();
    EXPECT_EQ(events().back(), "help " + startDirectory() + "\\QAV.HLP GRAFICO");
    // The result window stays usable: back to it and chart again.
    app.windowActivated(result);
    chartRange({3, 2, 3, 4});
  });
  // Closing the result window leaves the chart window open; "OK" closes it.
  EXPECT_TRUE(program.fgrafico.visible());
  // Three points belong to the second charting, rows 2 to 4, so the content outlives the result
  // window it was taken from.
  EXPECT_EQ(program.fgrafico.ChartControl1.content().pointCount, 3);
  program.fgrafico.BitBtn3.click();
  EXPECT_FALSE(program.fgrafico.visible());
}

}  // namespace
}  // namespace qav94::program::test
