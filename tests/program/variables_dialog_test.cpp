// The variables dialog: the parallel lists of lines and descriptions, adding and removing, and
// the confirm that puts the identification lines first and completes a choice without measures.

#include "dialog_fixture.hpp"

namespace qav94::program::test {
namespace {

class VariablesDialogTest : public DialogTest {
 protected:
  // Turns variables into the texts the list boxes hold, so the expectations can be written as
  // short lists of names.
  std::vector<std::string> lines(const std::vector<Variable>& variables) const {
    std::vector<std::string> result;
    for (Variable v : variables) result.push_back(variableLine(v));
    return result;
  }
  const TFVARIA& dialog() const { return program.FVARIA; }
};

// One confirm: the variables added in the dialog, in that order, and the lines that must be stored
// afterwards.
struct ConfirmCase {
  const char* name;
  std::vector<Variable> added;
  std::vector<Variable> confirmed;
};

TEST_F(VariablesDialogTest, ConfirmPutsTheIdentificationLinesFirstAndKeepsTheMeasuresInTheOrderChosen) {
  // In the second case only kName of the three identification lines was added, and after two
  // measures. The confirm supplies kUf and kCode, puts all three in front, and leaves kQuantity
  // before kPlanted as chosen. The four measures are added only when the choice has none, and an
  // empty choice gains nothing.
  const std::vector<ConfirmCase> cases = {
      {"identification only: all four measures", {kUf}, {kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice}},
      {"measures in the user's order", {kQuantity, kPlanted, kName}, {kUf, kCode, kName, kQuantity, kPlanted}},
      {"identification lines after a measure", {kPrice, kCode, kUf}, {kUf, kCode, kName, kPrice}},
      {"nothing chosen stays empty", {}, {}},
  };
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog keeps its choice from one opening to the next, so without this each case would
    // start with the lines of the case before.
    program.FVARIA.ListBox2.clear();
    selectVariables(c.added);
    EXPECT_EQ(dialog().ListBox2.items(), lines(c.confirmed));
    EXPECT_FALSE(dialog().visible());
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(VariablesDialogTest, AddAllAfterAPartialChoiceGivesEachLineOnceInListOrder) {
  // The dialog is left without a confirm, so the order comes from Button2 alone. The price added
  // first must move to its place in the full list, and neither early line may appear twice.
  openVariables([&] {
    addVariables({kPrice, kCode});
    program.FVARIA.Button2.click();
  });
  EXPECT_EQ(dialog().ListBox2.items(), dialog().ListBox1.items());
}

TEST_F(VariablesDialogTest, AVariableChosenTwiceIsRefusedAndKeptOnce) {
  openVariables([&] { addVariables({kQuantity, kQuantity}); });
  EXPECT_EQ(dialog().ListBox2.items(), lines({kQuantity}));
  EXPECT_EQ(messages(), (std::vector<std::string>{line("Variável já selecionada")}));
}

TEST_F(VariablesDialogTest, LinesAndDescriptionsAreHighlightedTogetherAndEitherDoubleClickAdds) {
  openVariables([&] {
    TFVARIA& d = program.FVARIA;
    EXPECT_EQ(d.ListBox1.itemIndex(), 0);  // the opening highlights the first row of both
    EXPECT_EQ(d.ListBox3.itemIndex(), 0);
    d.ListBox3.userHighlight(4);
    EXPECT_EQ(d.ListBox1.itemIndex(), 4);
    d.ListBox1.userHighlight(2);
    EXPECT_EQ(d.ListBox3.itemIndex(), 2);
    // The price is added through the descriptions and the quantity through the lines, and both
    // must land in the same choice. As nothing is confirmed, the choice stays in click order and
    // without identification lines.
    d.ListBox3.userDoubleClick(6);  // the description of PREÇO
    d.ListBox1.userDoubleClick(5);
  });
  EXPECT_EQ(dialog().ListBox2.items(), lines({kPrice, kQuantity}));
}

TEST_F(VariablesDialogTest, RemovingAVariableTakesItsLastOrderingLineAlong) {
  const std::string uf = variableLine(kUf);
  const std::string riceQuantity = measureLine(kQuantity, "504");
  // The UF line stands twice on purpose. Removing the variable must take the one at the end and
  // leave {uf, riceQuantity}, which shows that the search takes the last match and removes one
  // line only.
  program.FORDEM.ListBox2.setItems({uf, riceQuantity, uf});
  openVariables([&] {
    addVariables({kUf, kQuantity});
    program.FVARIA.ListBox2.userHighlight(0);
    program.FVARIA.Button3.click();
    EXPECT_EQ(program.FORDEM.ListBox2.items(), (std::vector<std::string>{uf, riceQuantity}));
    // A measure is never among the ordering lines as a variable line.
    program.FVARIA.ListBox2.userHighlight(0);
    // With UF gone, row 0 is now the quantity. The ordering list holds it as a measure line tied
    // to product 504, which differs from the variable's own line, so nothing there matches.
    program.FVARIA.Button3.click();
  });
  EXPECT_EQ(dialog().ListBox2.count(), 0);
  EXPECT_EQ(program.FORDEM.ListBox2.items(), (std::vector<std::string>{uf, riceQuantity}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(VariablesDialogTest, RemoveWithNothingHighlightedIsRefused) {
  openVariables([&] {
    addVariables({kQuantity});
    // Adding a line does not highlight it in the choice, so the button finds no row to remove. The
    // choice must survive the refusal.
    program.FVARIA.Button3.click();
  });
  EXPECT_EQ(dialog().ListBox2.items(), lines({kQuantity}));
  EXPECT_EQ(messages(), (std::vector<std::string>{line("Selecione o item para exclusão")}));
}

TEST_F(VariablesDialogTest, RemoveAllEmptiesTheChoiceAndTheOrderingAndHighlightsTheFirstRow) {
  program.FORDEM.ListBox2.setItems({measureLine(kQuantity, "504")});
  openVariables([&] {
    addVariables({kQuantity, kPrice});
    // Unlike the removal of a single measure, this empties the ordering list altogether, the
    // measure line for product 504 included.
    program.FVARIA.Button4.click();
    EXPECT_EQ(program.FVARIA.ListBox1.itemIndex(), 0);
    EXPECT_EQ(program.FVARIA.ListBox3.itemIndex(), 0);
  });
  EXPECT_EQ(dialog().ListBox2.count(), 0);
  EXPECT_EQ(program.FORDEM.ListBox2.count(), 0);
}

TEST_F(VariablesDialogTest, CancelDropsTheWholeChoiceAlsoWhatAnEarlierConfirmStored) {
  selectVariables({kQuantity});
  // The ordering line names a variable that the earlier confirm stored. It must still be there
  // after the cancel, although the choice it belongs to is gone.
  program.FORDEM.ListBox2.setItems({variableLine(kName)});
  openVariables([&] {
    addVariables({kPrice});
    program.FVARIA.BitBtn2.click();
  });
  EXPECT_EQ(dialog().ListBox2.count(), 0);
  EXPECT_EQ(program.FORDEM.ListBox2.count(), 1);  // nothing else changes
  EXPECT_FALSE(dialog().visible());
}

TEST_F(VariablesDialogTest, AnOpeningKeepsTheChoiceAndEnablesTheResultAndSummaryButtons) {
  selectVariables({kQuantity});
  program.fundo2.SpeedButton4.setEnabled(false);
  program.fundo2.SpeedButton5.setEnabled(false);
  // The script only moves the highlight, so the enabled buttons and the unchanged four lines are
  // the effect of the opening itself. The four lines come from the confirm above, which put the
  // identification lines before the quantity.
  openVariables([&] { program.FVARIA.ListBox1.userHighlight(3); });
  EXPECT_TRUE(program.fundo2.SpeedButton4.enabled());
  EXPECT_TRUE(program.fundo2.SpeedButton5.enabled());
  EXPECT_EQ(dialog().ListBox2.items(), lines({kUf, kCode, kName, kQuantity}));
  // Closed by its close box: the unconfirmed state stays as it is.
}

TEST_F(VariablesDialogTest, HelpOpensTheVariablesTopic) {
  openVariables([&] { program.FVARIA.BitBtn3.click(); });
  // Entry 0 is the opening of the dialog, so the help call is the entry after it.
  EXPECT_EQ(events()[1], helpEvent("VARIAVEL"));
}

}  // namespace
}  // namespace qav94::program::test
