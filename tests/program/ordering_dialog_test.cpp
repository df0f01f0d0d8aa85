// The ordering dialog: the available lines rebuilt from the variables and products in effect at
// every opening, the 21-line limit, and the direction kept or reset.

#include "dialog_fixture.hpp"

namespace qav94::program::test {
namespace {

// Drives the ordering dialog inside the whole program: a test sets up products and variables,
// hands its steps to openOrdering to act on the open dialog, and reads the lists, which keep their
// contents after it closes. ListBox1 holds the lines on offer, ListBox2 the chosen ones and
// RadioGroup1 the direction. A product has to be chosen before the opening, since without one the
// dialog offers nothing.
class OrderingDialogTest : public DialogTest {
 protected:
  const TFORDEM& dialog() const { return program.FORDEM; }
};

struct AvailableCase {
  const char* name;
  std::vector<Variable> variables;  // confirmed through the variables dialog; none: all in effect
  std::vector<std::string> orderByNames;
};

TEST_F(OrderingDialogTest, TheAvailableLinesAreTheIdentificationLinesThenEachProductsMeasures) {
  chooseProducts({"504", "401"});  // the choice keeps ABACATE first
  // Three identification lines come first, then one line per product and variable in effect: 3 + 2
  // x 2 = 7 for the first case, 3 + 2 x 4 = 11 for the second. Within a product the measures
  // follow the order in which the variables were chosen, so QT stands before AP in the first case
  // and after it in the second.
  const std::vector<AvailableCase> cases = {
      {"QT then AP", {kQuantity, kPlanted}, {"UF", "COD_ITEM", "NOME_ITEM", "QT401", "AP401", "QT504", "AP504"}},
      {"no choice",
       {},
       {"UF", "COD_ITEM", "NOME_ITEM", "AP401", "AC401", "QT401", "PR401", "AP504", "AC504", "QT504", "PR504"}},
  };
  for (const AvailableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the choice of the case before; without this the second case would still open with QT
    // and AP chosen.
    program.FVARIA.ListBox2.clear();
    if (!c.variables.empty()) selectVariables(c.variables);
    openOrdering([] {});
    EXPECT_EQ(orderByNames(dialog().ListBox1), c.orderByNames);
    EXPECT_EQ(dialog().ListBox1.itemIndex(), -1);
  }
  // Identification lines whole, measures as product-variable lines.
  EXPECT_EQ(dialog().ListBox1.item(0), variableLine(kUf));
  // The lists still show the last case, where index 3 is the first line after the three
  // identification lines.
  EXPECT_EQ(dialog().ListBox1.item(3), measureLine(kPlanted, "401"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(OrderingDialogTest, EveryOpeningRebuildsTheLinesFromWhatIsInEffectThenAndKeepsTheChoice) {
  chooseProducts({"504"});
  openOrdering([&] { addOrdering({measureLine(kQuantity, "504")}); });
  selectVariables({kPrice});  // empties the ordering lines
  openOrdering([&] { addOrdering({measureLine(kPrice, "504")}); });
  // Adds to 504 instead of replacing it, so with price alone in effect the lines are 3 + 2 x 1 =
  // 5.
  chooseProducts({"621"});
  openOrdering([] {});
  EXPECT_EQ(orderByNames(dialog().ListBox1),
            (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", "PR504", "PR621"}));
  // QT504 went with the change of variables, while PR504, chosen after that, outlives the change
  // of products.
  EXPECT_EQ(orderByNames(dialog().ListBox2), (std::vector<std::string>{"PR504"}));
}

TEST_F(OrderingDialogTest, TwentyOneLinesAreAcceptedAndTheTwentySecondIsRefused) {
  chooseProducts({"401", "701", "301", "501", "502"});  // 3 + 5 x 4 = 23 lines
  openOrdering([&] {
    // Indexes 0 to 21 are 22 different lines out of the 23, so the refusal can come only from the
    // limit and not from the duplicate test.
    for (int i = 0; i < 22; ++i) {
      program.FORDEM.ListBox1.userDoubleClick(i);
    }
  });
  ASSERT_EQ(dialog().ListBox2.count(), 21);
  // Index 20 is the twenty-first line: the refused one left the last accepted line in its place.
  EXPECT_EQ(dialog().ListBox2.items().back(), dialog().ListBox1.item(20));
  EXPECT_EQ(messages(), (std::vector<std::string>{line("Execedeu seu limite de variáveis de ordenação")}));
}

TEST_F(OrderingDialogTest, ALineChosenTwiceIsRefusedAndTheHighlightSurvivesTheMessage) {
  chooseProducts({"504"});
  openOrdering([&] {
    program.FORDEM.ListBox1.userHighlight(3);
    program.FORDEM.Button1.click();
    program.FORDEM.Button1.click();
    // The message box is no activation: the lines are not rebuilt and the highlight stays.
    EXPECT_EQ(dialog().ListBox1.itemIndex(), 3);
    program.FORDEM.Button1.click();
  });
  EXPECT_EQ(dialog().ListBox2.items(), (std::vector<std::string>{measureLine(kPlanted, "504")}));
  // Three clicks on the same line: the first adds it, the other two bring one message each.
  EXPECT_EQ(messages(), std::vector<std::string>(2, line("Variável já selecionada")));
}

TEST_F(OrderingDialogTest, RemoveOneAndRemoveAll) {
  chooseProducts({"504"});
  openOrdering([&] {
    addOrdering({variableLine(kName), measureLine(kQuantity, "504"), measureLine(kPrice, "504")});
    program.FORDEM.Button3.click();  // nothing highlighted
    // The chosen lines stand in the order they were added, so index 1 is the quantity.
    program.FORDEM.ListBox2.userHighlight(1);
    program.FORDEM.Button3.click();
    EXPECT_EQ(orderByNames(dialog().ListBox2), (std::vector<std::string>{"NOME_ITEM", "PR504"}));
    program.FORDEM.Button4.click();
    program.FORDEM.BitBtn1.click();
  });
  EXPECT_EQ(dialog().ListBox2.count(), 0);
  // The single message belongs to the click with nothing highlighted; the other removals say
  // nothing.
  EXPECT_EQ(messages(), (std::vector<std::string>{line("Selecione o item para exclusão")}));
}

TEST_F(OrderingDialogTest, TheDirectionIsResetOnlyWhenNothingIsChosenAndCancelKeepsIt) {
  chooseProducts({"504"});
  // Put there by hand, so the summary window has a line for the cancel further down to clear.
  program.FROTEIRO.ListBox5.setItems({measureLine(kQuantity, "504")});
  openOrdering([&] {
    addOrdering({measureLine(kQuantity, "504")});
    program.FORDEM.RadioGroup1.userSelect(1);
    program.FORDEM.BitBtn1.click();
  });
  openOrdering([&] { EXPECT_EQ(dialog().RadioGroup1.itemIndex(), 1); });  // lines chosen: kept

  openOrdering([&] { program.FORDEM.BitBtn2.click(); });
  EXPECT_EQ(dialog().ListBox2.count(), 0);
  EXPECT_EQ(program.FROTEIRO.ListBox5.count(), 0);
  // The cancel empties the chosen lines but leaves the direction alone. The reset waits for the
  // next opening, which finds nothing chosen.
  EXPECT_EQ(dialog().RadioGroup1.itemIndex(), 1);

  openOrdering([&] { EXPECT_EQ(dialog().RadioGroup1.itemIndex(), 0); });  // nothing chosen: ascending
}

TEST_F(OrderingDialogTest, OpenedWithoutAProductItSaysSoAndOffersNothing) {
  // A line chosen beforehand shows that an opening without a product leaves the choice as it was.
  program.FORDEM.ListBox2.setItems({variableLine(kUf)});
  program.FORDEM.ShowModal();  // the toolbar refuses it before; the dialog still copes
  EXPECT_EQ(dialog().ListBox1.count(), 0);
  EXPECT_EQ(dialog().ListBox2.count(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Escolha primeiro um produto"}));
}

TEST_F(OrderingDialogTest, AnOpeningEnablesTheResultAndSummaryButtonsAndHelpOpensItsTopic) {
  chooseProducts({"504"});
  // Both are switched off first, so that finding them enabled afterwards proves the opening did
  // it.
  program.fundo2.SpeedButton4.setEnabled(false);
  program.fundo2.SpeedButton5.setEnabled(false);
  openOrdering([&] { program.FORDEM.BitBtn3.click(); });
  EXPECT_TRUE(program.fundo2.SpeedButton4.enabled());
  EXPECT_TRUE(program.fundo2.SpeedButton5.enabled());
  EXPECT_EQ(events()[1], helpEvent("ORDEM"));
}

}  // namespace
}  // namespace qav94::program::test
