// The two worked requests built the way a user builds them, every list through its dialog's
// handlers, down to the statement's bytes, the grid against the table, and the summary in words.

#include <algorithm>

#include "dialog_fixture.hpp"
#include "tests/support/worked_examples.hpp"

namespace qav94::program::test {
namespace {

class WorkedRequestsTest : public DialogTest {
 protected:
  // Every list through a dialog, the geographic ones too.
  void SetUp() override {
    // Names GeographyTest outright, so a SetUp of DialogTest would not run here. The tables are
    // written next, since both requests are run against them.
    GeographyTest::SetUp();
    writeAcreTables();
  }

  // The Acre total, and all of Acre's municipalities when asked, through the level dialog and
  // the state list, then "OK".
  void chooseAcre(bool withMunicipalities) {
    // The order of the two choices matters: the total comes first and the municipalities second,
    // and the summary is expected to list them in that order.
    inLevelDialog([&] {
      chooseAcreState(0);
      if (withMunicipalities) chooseAcreState(1);
      program.FNIVEL.BitBtn1.click();
    });
  }

  // Products found by typing part of their names, each added with ">", then "OK".
  void selectProductsBySearch(std::initializer_list<std::string_view> typed) {
    openProducts([&] {
      // Each text is searched and added before the next is typed, so the products enter the choice
      // in the order given. The first test relies on this when it expects 504 before 621.
      for (std::string_view text : typed) {
        typeSearch(text);
        program.Fprod.Button1.click();
      }
      program.Fprod.BitBtn1.click();
    });
  }

  // The table's records of the given columns that the filter keeps.
  static Rows expectedRows(const std::filesystem::path& table, const std::vector<std::string>& columns,
                           const std::function<bool(const std::vector<std::string>&)>& keep) {
    // The expectation is read from the table file and filtered in C++, without the statement under
    // test. The records that stay keep the table's order.
    Rows rows = tableRows(table, columns);
    std::erase_if(rows, [&keep](const std::vector<std::string>& row) { return !keep(row); });
    return rows;
  }

  void openSummary() {
    // The window is closed at once by its own button. Its lists keep their contents, so the tests
    // read them after the click returns.
    platform.onModal("FROTEIRO", [this](kit::Form&) { program.FROTEIRO.BitBtn1.click(); });
    program.fundo2.SpeedButton5.click();
  }
};

TEST_F(WorkedRequestsTest, TheAcreTotalAndMunicipalitiesWithRiceAndMaizeQuantitiesRiceDescending) {
  chooseAcre(true);
  selectVariables({kQuantity});
  selectProductsBySearch({"arroz", "milho"});
  openOrdering([&] {
    addOrdering({measureLine(kQuantity, "504")});
    // Row 1 of the radio group is the descending order, which the summary must later show as
    // "Descendente".
    program.FORDEM.RadioGroup1.userSelect(1);
    program.FORDEM.BitBtn1.click();
  });

  runQuery();

  EXPECT_EQ(sqlLines(), qav94::testing::kWorkedExample1Lines);
  Rows expected = expectedRows(tables / "QAV941.DBF", {"UF", "COD_ITEM", "NOME_ITEM", "QT504", "QT621"},
                               [](const std::vector<std::string>& row) {
                                 // The total is the record 120000 itself. The municipalities are
                                 // the codes from 120001 to 129999, and of these only the records
                                 // with a UF count.
                                 const int code = std::stoi(row[1]);
                                 return code == 120000 || (code > 120000 && code < 130000 && !row[0].empty());
                               });
  // Equal rice quantities must keep the table's order, hence the stable sort. The values are
  // compared as numbers because as text "9" would come before "10" in a descending list.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return std::stod(a[3]) > std::stod(b[3]); });
  // Guards the comparison that follows: without it, an empty grid would match an empty
  // expectation.
  ASSERT_EQ(expected.size(), 23u);
  EXPECT_EQ(gridRecords(), expected);
  EXPECT_TRUE(messages().empty());

  openSummary();
  const TFROTEIRO& summary = program.FROTEIRO;
  EXPECT_EQ(summary.ListBox1.items(), (std::vector<std::string>{"TOTAL DA UF " + kAcreStateLine,
                                                                line("TODOS OS MUNICÍPIOS DA UF ") + kAcreStateLine}));
  // Only the quantity was chosen; the other three lines are those the confirm of the variables
  // dialog adds.
  EXPECT_EQ(summary.ListBox2.items(), (std::vector<std::string>{variableLine(kUf), variableLine(kCode),
                                                                variableLine(kName), variableLine(kQuantity)}));
  EXPECT_EQ(summary.ListBox4.items(),
            (std::vector<std::string>{productLine(program, "504"), productLine(program, "621")}));
  EXPECT_EQ(summary.ListBox3.count(), 0);
  EXPECT_EQ(summary.ListBox5.items(), (std::vector<std::string>{measureLine(kQuantity, "504")}));
  EXPECT_EQ(summary.Edit1.text(), "Descendente");
}

TEST_F(WorkedRequestsTest, TheAcreTotalWithEveryPineappleVariableAndTwoCriteria) {
  chooseAcre(false);
  selectProductsBySearch({"abacax"});
  // No variable is chosen in this test. The grid is still expected to show all four measures of
  // product 701, and the summary to list every variable.
  adoptCriterion(kQuantity, "701", ">", "1000");
  adoptCriterion(kPlanted, "701", ">=", "10");

  runQuery();

  EXPECT_EQ(sqlLines(), qav94::testing::kWorkedExample2Lines);
  const Rows expected = expectedRows(tables / "QAV942.DBF",
                                     {"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"},
                                     [](const std::vector<std::string>& row) {
                                       // Both criteria must hold: row[5] is the quantity, strictly
                                       // above 1000, and row[3] the planted area, where 10 itself
                                       // is enough.
                                       return row[1] == "120000" && std::stod(row[5]) > 1000 && std::stod(row[3]) >= 10;
                                     });
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_EQ(gridRecords(), expected);
  EXPECT_TRUE(messages().empty());

  openSummary();
  const TFROTEIRO& summary = program.FROTEIRO;
  EXPECT_EQ(summary.ListBox1.items(), (std::vector<std::string>{"TOTAL DA UF " + kAcreStateLine}));
  EXPECT_EQ(summary.ListBox2.items(), program.FVARIA.ListBox1.items());
  EXPECT_EQ(summary.ListBox4.items(), (std::vector<std::string>{productLine(program, "701")}));
  // The first criterion carries no "AND", the second starts with it. The blanks at the end fill
  // each value to 15 characters: 4 digits and 11 blanks, 2 digits and 13 blanks.
  EXPECT_EQ(summary.ListBox3.items(),
            (std::vector<std::string>{"QT-ABACAXI(1)" + std::string(22, ' ') + " > 1000" + std::string(11, ' '),
                                      "AND AP-ABACAXI(1)" + std::string(22, ' ') + " >= 10" + std::string(13, ' ')}));
  EXPECT_EQ(summary.ListBox5.count(), 0);
  // Without an ordering line the summary shows no direction either.
  EXPECT_EQ(summary.Edit1.text(), "");
}

}  // namespace
}  // namespace qav94::program::test
