// The request summary: rebuilt from the dialogs each time it opens, with the column name and
// heading lists, and its own window behaviour.

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

// The tests fill the dialogs' lists directly, open the summary, and read FROTEIRO's lists after it
// has closed, as they keep what the opening put in them.
class SummaryTest : public ProgramTest {
 protected:
  // A product-variable line built the long way: tag, "-", name and mark blank-filled to 48
  // characters, tag again, code.
  static std::string heading(const std::string& tag, std::string_view productUtf8, const std::string& code) {
    std::string product = line(productUtf8);
    // The filling comes after line(), so that 48 counts characters of the converted text.
    // ABACATE(2) has 10 and gets 38 blanks; with QT and 401 the whole line is 3 + 48 + 5 = 56
    // characters long.
    product.resize(48, ' ');
    return tag + "-" + product + tag + code;
  }

  const std::string& variable(int index) const { return program.FVARIA.ListBox1.item(index); }

  // Opens the summary and closes it with its OK button.
  void openSummary() {
    // The handler is set before the click, because the window runs modally inside it and the click
    // returns only when the OK in the handler has closed the window.
    platform.onModal("FROTEIRO", [this](kit::Form&) { program.FROTEIRO.BitBtn1.click(); });
    program.fundo2.SpeedButton5.click();
  }
};

TEST_F(SummaryTest, CopiesTheRequestAndBuildsTheColumnLists) {
  startAtToolbar();
  chooseAcreTotal();
  // QUANTIDADE, then AREA_PLANTADA, as a confirmed choice holds them.
  program.FVARIA.ListBox2.setItems({variable(0), variable(1), variable(2), variable(5), variable(3)});
  // Chosen in the reverse of their table order, to show that the columns follow the table for
  // products but the chosen order for variables: QT before AP under each. That gives 3 + 2 * 2 = 7
  // columns.
  chooseProducts({"504", "401"});
  program.FCRITERIO.ListBox1.add("QT-ARROZ(EM CASCA)(1)               > 1000           ");
  program.FORDEM.ListBox2.add(heading("QT", "ARROZ(EM CASCA)(1)", "504"));
  program.FORDEM.RadioGroup1.setItemIndex(1);

  openSummary();

  const TFROTEIRO& summary = program.FROTEIRO;
  EXPECT_EQ(summary.ListBox1.items(), program.FNIVEL.ListBox2.items());
  EXPECT_EQ(summary.ListBox2.items(), program.FVARIA.ListBox2.items());
  EXPECT_EQ(summary.ListBox3.items(), program.FCRITERIO.ListBox1.items());
  EXPECT_EQ(summary.ListBox4.items(), program.Fprod.ListBox2.items());
  EXPECT_EQ(summary.ListBox5.items(), program.FORDEM.ListBox2.items());
  EXPECT_EQ(summary.Edit1.text(), "Descendente");
  // Products in table order: avocado before rice.
  EXPECT_EQ(summary.ListBox6.items(),
            (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", "QT401", "AP401", "QT504", "AP504"}));
  // One heading for each column name of ListBox6, at the same position; the first three are the
  // same in both.
  EXPECT_EQ(summary.ListBox7.items(),
            (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", heading("QT", "ABACATE(2)", "401"),
                                      heading("AP", "ABACATE(2)", "401"), heading("QT", "ARROZ(EM CASCA)(1)", "504"),
                                      heading("AP", "ARROZ(EM CASCA)(1)", "504")}));
  EXPECT_EQ(events(), (std::vector<std::string>{"modal FROTEIRO", "hide FROTEIRO"}));
}

TEST_F(SummaryTest, WithoutAChoiceOfVariablesAllSevenAreInEffect) {
  startAtToolbar();
  chooseAcreTotal();
  chooseProducts({"701"});
  openSummary();
  // No variable was chosen, so the summary takes the full offered list: three fixed columns and
  // four for the one product.
  EXPECT_EQ(program.FROTEIRO.ListBox2.items(), program.FVARIA.ListBox1.items());
  EXPECT_EQ(program.FROTEIRO.ListBox6.items(),
            (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"}));
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "");
}

TEST_F(SummaryTest, WithoutProductsTheProductAndColumnListsStayEmptyAndTheWindowStillOpens) {
  startAtToolbar();
  chooseAcreTotal();
  chooseProducts({"701"});
  openSummary();  // fills the column lists once
  // The lists must have been filled once, or their being empty below would not show that the
  // second opening cleared them.
  ASSERT_EQ(program.FROTEIRO.ListBox6.count(), 7);

  program.Fprod.ListBox2.clear();
  platform.clearRecords();
  openSummary();
  EXPECT_EQ(program.FROTEIRO.ListBox4.count(), 0);
  EXPECT_EQ(program.FROTEIRO.ListBox6.count(), 0);
  EXPECT_EQ(program.FROTEIRO.ListBox7.count(), 0);
  EXPECT_EQ(program.FROTEIRO.ListBox1.count(), 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"modal FROTEIRO", "hide FROTEIRO"}));
}

TEST_F(SummaryTest, WithoutOrderingLinesTheClassificationIsEmptyEvenAfterADescendingOne) {
  startAtToolbar();
  chooseAcreTotal();
  chooseProducts({"504"});
  program.FORDEM.ListBox2.add(variable(2));
  program.FORDEM.RadioGroup1.setItemIndex(1);
  openSummary();
  ASSERT_EQ(program.FROTEIRO.Edit1.text(), "Descendente");

  // RadioGroup1 still stands at 1 here, so the empty text comes from the lack of ordering lines
  // and not from the direction.
  program.FORDEM.ListBox2.clear();
  openSummary();
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "");
  EXPECT_EQ(program.FROTEIRO.ListBox5.count(), 0);

  program.FORDEM.ListBox2.add(variable(2));
  program.FORDEM.RadioGroup1.setItemIndex(0);
  openSummary();
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "Ascendente");
}

TEST_F(SummaryTest, NoColumnLimitApplies) {
  startAtToolbar();
  chooseAcreTotal();
  // Each offered product goes straight into the chosen list. With no variables chosen, all four
  // per product apply: 3 + 62 * 4 = 251 columns.
  for (const std::string& product : program.Fprod.ListBox1.items()) program.Fprod.ListBox2.add(product);
  openSummary();
  EXPECT_EQ(program.FROTEIRO.ListBox6.count(), 3 + 62 * 4);
  EXPECT_TRUE(messages().empty());
}

TEST_F(SummaryTest, TheWindowPlacesItselfAndItsHelpButtonOpensItsTopic) {
  platform.setScreenSize(1024, 768);
  startAtToolbar();
  chooseAcreTotal();
  platform.onModal("FROTEIRO", [this](kit::Form&) {
    program.FROTEIRO.BitBtn2.click();
    program.FROTEIRO.pressEnter();
  });
  program.fundo2.SpeedButton5.click();
  EXPECT_EQ(program.FROTEIRO.left(), (1024 - 648) / 2);
  // The extra 60 places the window 30 below the centre: 340 / 2 = 170 against 280 / 2 = 140.
  EXPECT_EQ(program.FROTEIRO.top(), (768 - 488 + 60) / 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"modal FROTEIRO", "help " + startDirectory() + "\\QAV.HLP ROTEIRO",
                                                "hide FROTEIRO"}));
  EXPECT_FALSE(program.FROTEIRO.visible());
}

}  // namespace
}  // namespace qav94::program::test
