// What a query leaves in the result window: the grid filled from row 2, its counts, the record
// count, the column map, the gauge's course and the screen around it.

#include <algorithm>
#include <string>

#include "query_fixture.hpp"
#include "request/survey_layout.hpp"

namespace qav94::program::test {
namespace {

// Gives a column's position in the survey layout's name list, the number the tests expect in
// IndiceCatalogo. A name not in the list yields the list's length instead of an error, so a
// misspelled name shows up only as a mismatch in the comparison that uses it.
std::uint8_t catalogueIndex(const std::string& name) {
  const std::vector<std::string> names = request::survey::columnNames();
  return static_cast<std::uint8_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

using QueryResultTest = QueryTest;

// Works out the expected grid from the table itself, by filtering and sorting its records in C++,
// and compares it with what the query put on screen. The statement's text plays no part here, so a
// change of wording that selects the same records in the same order still passes.
TEST_F(QueryResultTest, TheAcreRequestFillsEveryCellInTheOrderAsked) {
  writeAcreTables();
  chooseAcreTotal();
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504", "621"});
  confirmProducts();
  chooseOrdering({measureLine(kQuantity, "504")}, true);

  runQuery();

  // The columns follow the chosen variables first and then the products, so the one measure,
  // quantity, appears once for each of the two products.
  Rows expected = tableRows(tables / "QAV941.DBF", {"UF", "COD_ITEM", "NOME_ITEM", "QT504", "QT621"});
  // Mirrors the two geographic conditions: the total by its exact code, and the municipalities as
  // codes strictly between 120000 and 130000 with a state filled in. Code 120040 with AC stays; a
  // record in that range with an empty UF goes.
  std::erase_if(expected, [](const std::vector<std::string>& row) {
    const int code = std::stoi(row[1]);
    return !(code == 120000 || (code > 120000 && code < 130000 && !row[0].empty()));
  });
  // Column 3 is QT504, the ordering measure. The sort is stable, so records with equal quantities
  // are expected in table order. std::stod throws on empty text, so each record kept above must
  // have a quantity for this product.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return std::stod(a[3]) > std::stod(b[3]); });
  ASSERT_EQ(expected.size(), 23u);  // the total and the 22 municipalities
  EXPECT_EQ(gridRecords(), expected);
  // Two heading rows and 23 records.
  EXPECT_EQ(grid().rowCount(), 25);
  EXPECT_EQ(grid().colCount(), 5);
  EXPECT_EQ(grid().fixedRows(), 2);
  EXPECT_EQ(grid().fixedCols(), 3);
  EXPECT_EQ(program.FRESULTADO.Label5.caption(), "23  ITENS SELECIONADOS");
  // Takes one entry more than the five columns, to see that the map is filled with 99 straight
  // after the last one.
  const std::vector<std::uint8_t> map(program.IndiceCatalogo.begin(), program.IndiceCatalogo.begin() + 6);
  EXPECT_EQ(map, (std::vector<std::uint8_t>{0, 1, 2, catalogueIndex("QT504"), catalogueIndex("QT621"), 99}));
  EXPECT_TRUE(program.FRESULTADO.Query1.active());  // saving and printing read it again
  EXPECT_TRUE(messages().empty());
}

// The quantities tie in pairs, so the second ordering column decides within each pair. With both
// columns descending the names must come out D, B, C, A; if only the quantity descended, they
// would be B, D, A, C.
TEST_F(QueryResultTest, DescendingOrdersEveryColumnDescending) {
  const std::vector<qav94::testing::SurveyRow> fixture = {
      {"AC", "120001", "A", {{"QT504", "5"}}},
      {"AC", "120002", "B", {{"QT504", "7"}}},
      {"AC", "120003", "C", {{"QT504", "5"}}},
      {"AC", "120004", "D", {{"QT504", "7"}}},
  };
  qav94::testing::writeSurveyTable(tables / "QAV941.DBF", fixture);
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  chooseOrdering({measureLine(kQuantity, "504"), variableLine(kName)}, true);

  runQuery();

  std::vector<std::string> expected;
  for (const auto& row : fixture) expected.push_back(row.name);
  // Derives the order from the fixture rows: the larger quantity first and, at equal quantities,
  // the later name first. The records are looked up by name, so the names in the fixture have to
  // be unique.
  std::sort(expected.begin(), expected.end(), [&fixture](const std::string& a, const std::string& b) {
    auto quantity = [&fixture](const std::string& name) {
      return std::stoi(std::find_if(fixture.begin(), fixture.end(), [&](const auto& r) {
                         return r.name == name;
                       })->measures.at("QT504"));
    };
    return quantity(a) != quantity(b) ? quantity(a) > quantity(b) : a > b;
  });
  std::vector<std::string> names;
  // Grid column 2 is NOME_ITEM, after UF and COD_ITEM; the records start below the two heading
  // rows.
  for (int row = 2; row < grid().rowCount(); ++row) names.push_back(grid().cell(2, row));
  EXPECT_EQ(names, expected);
  // The last column carries no "desc" here, because its own goes into the statement as a separate
  // line.
  EXPECT_EQ(program.CamposOrdem, "QT504 desc,NOME_ITEM");
}

// No municipality is chosen, so the query reads the state table, QAV942.DBF. That table's single
// record must land in row 2, below the two headings.
TEST_F(QueryResultTest, OneRecordGivesThreeRows) {
  writeAcreTables();
  chooseAcreTotal();
  chooseVariables({kUf, kCode, kName, kPlanted});
  chooseProducts({"401"});

  runQuery();

  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(gridRecords(), tableRows(tables / "QAV942.DBF", {"UF", "COD_ITEM", "NOME_ITEM", "AP401"}));
  EXPECT_EQ(program.FRESULTADO.Label5.caption(), "1  ITENS SELECIONADOS");
}

// Row indexes are not 16-bit: every record of a long answer reaches the grid.
TEST_F(QueryResultTest, AnswersBeyond32766RowsFillTheGrid) {
  // Large enough that both the record count and the last row index pass 32767, the top of a signed
  // 16-bit integer.
  constexpr int kRecords = 33000;
  qav94::testing::Rows rows;
  for (int i = 0; i < kRecords; ++i) {
    // The codes run from 120001 to 129000 and then repeat, which keeps every record inside the
    // range chooseAcreMunicipalities asks for. The name and the quantity carry the record number,
    // so a misplaced row can be told from its neighbours.
    rows.push_back({"AC", std::to_string(120001 + i % 9000), "M" + std::to_string(i), std::to_string(i)});
  }
  qav94::testing::writeTable(tables / "QAV941.DBF",
                             {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}, {"QT504", 'N', 15, 2}},
                             rows);
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});

  runQuery();

  ASSERT_EQ(grid().rowCount(), kRecords + 2);
  // Record i stands in row i + 2, as no ordering is chosen. The last record, 32999, is therefore
  // in row 33001.
  EXPECT_EQ(gridRow(kRecords + 1), rows.back());
  EXPECT_EQ(gridRow(32768 + 2), rows[32768]);
  EXPECT_EQ(program.FRESULTADO.Label5.caption(), "33000  ITENS SELECIONADOS");
}

// A variable choice closed without confirming can leave fewer columns than the three fixed
// ones: the grid keeps one scrolling column and the result still shows.
TEST_F(QueryResultTest, FewerThanFourColumns) {
  // One request with at most three columns: the variables chosen, the table columns they should
  // produce, and the start of the last column's heading.
  struct Case {
    std::vector<Variable> variables;
    std::vector<std::string> columns;
    std::string lastHeading;  // its beginning
  };
  const Case cases[] = {
      {{kName}, {"NOME_ITEM"}, "NOME_ITEM"},
      {{kQuantity}, {"QT504"}, "QT-ARROZ"},
      {{kUf, kQuantity}, {"UF", "QT504"}, "QT-ARROZ"},
      {{kUf, kCode, kQuantity}, {"UF", "COD_ITEM", "QT504"}, "QT-ARROZ"},
  };
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseProducts({"504"});
  // Read with all four columns, whatever the case selects. Record 0 is the state total, which this
  // request leaves out, so the first record expected in the grid is all[1].
  const Rows all = tableRows(tables / "QAV941.DBF", {"UF", "COD_ITEM", "NOME_ITEM", "QT504"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns.front() + " and " + std::to_string(c.columns.size() - 1) + " more");
    chooseVariables(c.variables);
    // Forgets the messages and window events of the previous case; otherwise resultShown() could
    // be satisfied by an earlier window.
    platform.clearRecords();
    // Read while the window is open, since that is when the fixed columns matter to the user. The
    // -1 remains if the window never opens, and then the comparison below fails.
    int fixedColsShown = -1;
    runQuery([&](kit::Form&) { fixedColsShown = grid().fixedCols(); });

    const int k = static_cast<int>(c.columns.size());
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(resultShown());
    // One column leaves none fixed, two leave one and three leave two, so the last column can
    // always scroll.
    EXPECT_EQ(fixedColsShown, k - 1);
    EXPECT_EQ(grid().fixedRows(), 2);
    ASSERT_EQ(grid().colCount(), k);
    ASSERT_EQ(grid().rowCount(), 2 + 22);  // Acre's municipalities
    EXPECT_TRUE(grid().cell(k - 1, 0).starts_with(c.lastHeading)) << grid().cell(k - 1, 0);
    // Picks the matching field of the four read above: index 3 for QT504, index 2 for NOME_ITEM.
    EXPECT_EQ(grid().cell(k - 1, 2), all[1][c.columns.back() == "QT504" ? 3 : 2]);
    expectToolbarRestored();
  }
}

// The geographic condition is replaced by one that matches no record, so the statement still runs
// but returns nothing. The user gets a message in place of the result window, and the toolbar has
// to come back without that window's help.
TEST_F(QueryResultTest, AnEmptyAnswerSaysSoAndRestoresTheToolbar) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  // No municipality code lies there.
  program.FNIVEL.ListBox1.setItems({"COD_ITEM=999999"});

  runQuery();

  EXPECT_EQ(messages(), std::vector<std::string>{line("Não existe ítens geográficos para esta consulta")});
  EXPECT_FALSE(resultShown());
  // The grid is left as a single blank cell, without even its heading rows.
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(grid().colCount(), 1);
  EXPECT_EQ(grid().cell(0, 0), "");
  EXPECT_TRUE(program.FRESULTADO.Query1.active());
  expectToolbarRestored();
  // The steps 80 and 90 of a filled result are missing: the gauge goes from 75 straight to 100.
  std::vector<int> progress;
  for (const auto& repaint : platform.repaints()) progress.push_back(repaint.progress);
  EXPECT_EQ(progress, (std::vector<int>{10, 20, 30, 40, 50, 60, 65, 70, 75, 100}));
}

// The map of the last result only: AP309's index is 99 as well, and stays where the result has it.
TEST_F(QueryResultTest, IndiceCatalogoDescribesTheLastResult) {
  // Runs a wide request and then a narrower one, to show that the map is rewritten as a whole and
  // keeps no entries of the earlier result.
  writeAcreTables();
  chooseAcreTotal();
  confirmProducts();
  chooseProducts({"309", "504"});
  runQuery();
  // No variables are chosen, so all seven apply: three geographic columns and four measures for
  // each of two products, 11 in total.
  const std::vector<std::uint8_t> first(program.IndiceCatalogo.begin(), program.IndiceCatalogo.begin() + 11);
  // Rice before yerba mate, as the products list keeps them.
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0, 1, 2, catalogueIndex("AP504"), catalogueIndex("AC504"),
                                              catalogueIndex("QT504"), catalogueIndex("PR504"), 99, 100, 101, 102}));
  // The column count is passed along because 99 is both the filler and the index of AP309.
  // Stopping at the first 99 would cut this result to 7 columns and lose yerba mate.
  const auto entries = request::resultCatalogueIndexes(program.IndiceCatalogo, 11);
  EXPECT_EQ(entries.size(), 11u);
  EXPECT_EQ(program.FROTEIRO.ListBox6.item(7), "AP309");
  EXPECT_EQ(request::columnKind(entries[7]), request::ColumnKind::Measure);
  EXPECT_EQ(program.TamanhoCatalogo[entries[7]], 15);

  chooseVariables({kUf, kCode, kName, kQuantity});
  // Yerba mate has to leave the list, or the second result would not be narrower than the first in
  // products.
  program.Fprod.ListBox2.clear();
  chooseProducts({"504"});
  runQuery();
  EXPECT_EQ(program.IndiceCatalogo[3], catalogueIndex("QT504"));
  // Entries 4 to 10 held columns of the first result and must be back at 99.
  for (std::size_t j = 4; j < program.IndiceCatalogo.size(); ++j) EXPECT_EQ(program.IndiceCatalogo[j], 99) << j;
}

// The products dialog never confirmed (its catalogue copy empty): the columns are mapped all the
// same, the widened SELECT * too, so saving and printing find them.
TEST_F(QueryResultTest, TheColumnsAreMappedWithoutAConfirmedProductsDialog) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  runQuery();
  ASSERT_TRUE(resultShown());
  // Confirms the condition the test rests on: the query itself did not fill the hidden catalogue
  // list.
  ASSERT_EQ(program.Fprod.ListBox3.count(), 0);
  const std::vector<std::uint8_t> map(program.IndiceCatalogo.begin(), program.IndiceCatalogo.begin() + 8);
  EXPECT_EQ(map, (std::vector<std::uint8_t>{0, 1, 2, catalogueIndex("AP504"), catalogueIndex("AC504"),
                                            catalogueIndex("QT504"), catalogueIndex("PR504"), 99}));

  // Every variable for every product makes 251 columns, over the limit of 160, so the request
  // widens to SELECT *. The columns then arrive in catalogue order and each map entry equals its
  // own position.
  chooseVariables({kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice});
  program.Fprod.ListBox2.setItems(program.Fprod.ListBox1.items());
  runQuery();
  ASSERT_EQ(program.FROTEIRO.ListBox6.count(), 251);
  for (std::size_t j = 0; j < program.IndiceCatalogo.size(); ++j) EXPECT_EQ(program.IndiceCatalogo[j], j) << j;
}

// The screen at each advance of the gauge, seen through the gauge's own change notices.
TEST_F(QueryResultTest, TheGaugeRunsTo100WhileTheToolbarIsHidden) {
  // Records the state of the screen at every progress change and compares it with the step
  // reached. The observer runs inside the query, which is the only time the toolbar can be seen
  // half changed.
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  struct Moment {
    int progress;
    bool panel, notice, gauge, hourglass;
  };
  std::vector<Moment> moments;
  Tfundo2& toolbar = program.fundo2;
  toolbar.Gauge1.observe([&](const kit::Control&, kit::Change change) {
    // The gauge also reports other kinds of change; counting them would break the one-to-one match
    // with the repaints checked below.
    if (change != kit::Change::Progress) return;
    moments.push_back(
        {toolbar.Gauge1.progress(), toolbar.Panel1.visible(), program.Form2.visible(), toolbar.Gauge1.visible(),
         toolbar.cursor() == kit::Cursor::HourGlass && toolbar.SpeedButton4.cursor() == kit::Cursor::HourGlass});
  });
  // Starts as true so that the check below fails if the result window is never shown.
  bool noticeOpenWhenShown = true;
  runQuery([&](kit::Form&) { noticeOpenWhenShown = program.Form2.visible(); });

  std::vector<int> progress;
  for (const auto& repaint : platform.repaints()) progress.push_back(repaint.progress);
  EXPECT_EQ(progress, (std::vector<int>{10, 20, 30, 40, 50, 60, 65, 70, 75, 80, 90, 100}));
  // Each progress step must cause one repaint, no more and no fewer.
  ASSERT_EQ(moments.size(), progress.size());
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.progress);
    // The panel and the normal cursor return between steps 80 and 90, once the grid is filled,
    // while the notice and the gauge stay until the end.
    const bool filled = m.progress > 80;
    EXPECT_EQ(m.panel, filled);
    EXPECT_EQ(m.hourglass, !filled);
    EXPECT_TRUE(m.notice);
    EXPECT_TRUE(m.gauge);
  }
  // The gauge stood on the notice, which the result window's activation closed.
  EXPECT_EQ(toolbar.Gauge1.left(), program.Form2.left());
  EXPECT_EQ(toolbar.Gauge1.top(), program.Form2.top() + 8);
  EXPECT_FALSE(noticeOpenWhenShown);
  // The order matters: the notice is hidden before the modal window is recorded, so it does not
  // cover the result.
  EXPECT_EQ(events(), (std::vector<std::string>{"show Form2", "hide Form2", "modal FRESULTADO", "autoclose FRESULTADO",
                                                "hide FRESULTADO"}));
  expectToolbarRestored();

  // A second query starts the gauge from 0 again.
  platform.clearRecords();
  // The first run left the gauge at 100, so setting it back to 0 is now a change with a repaint of
  // its own. The first run's list began at 10.
  runQuery();
  ASSERT_FALSE(platform.repaints().empty());
  EXPECT_EQ(platform.repaints().front().progress, 0);
  EXPECT_EQ(platform.repaints().back().progress, 100);
}

}  // namespace
}  // namespace qav94::program::test
