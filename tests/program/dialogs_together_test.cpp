// What one dialog does to the lists of another: a product's removal, a confirmed choice of
// variables, the removal of every product; and ">" with nothing highlighted in each dialog.

#include <algorithm>

#include "dialog_fixture.hpp"

namespace qav94::program::test {
namespace {

// Sets up choices in some dialogs, acts in another and then reads the lists straight from the
// program object. A script handed to an open helper runs while that dialog is modal, and the
// checks follow once the helper has returned. The order of setup matters, because confirming a
// non-empty choice of variables wipes criteria and ordering lines. The last test runs three
// dialogs through one table of cases.
class DialogsTogetherTest : public DialogTest {
 protected:
  // True when every entry holds the no-index value. A test writes 0 into one entry first, so that
  // true means the map was reset and not merely left untouched.
  bool catalogueMapIsEmpty() const {
    return std::all_of(program.IndiceCatalogo.begin(), program.IndiceCatalogo.end(),
                       [](std::uint8_t entry) { return entry == request::kNoCatalogueIndex; });
  }
};

TEST_F(DialogsTogetherTest, RemovingAProductDropsItsOrderingLinesAndKeepsItsCriteria) {
  selectProducts({"504", "621"});
  openOrdering([&] {
    // The two lines on 621 stand first and last, so the removal has to find both and keep the
    // order of the two between them.
    addOrdering(
        {measureLine(kQuantity, "621"), variableLine(kName), measureLine(kPlanted, "504"), measureLine(kPrice, "621")});
  });
  adoptCriterion(kQuantity, "621", ">", "1000");
  // Copies, since a reference to the live list would compare it with itself after the removal.
  const std::vector<std::string> criteria = program.FCRITERIO.ListBox1.items();
  const std::vector<std::string> fragments = program.FCRITERIO.ListBox4.items();

  openProducts([&] {
    program.Fprod.ListBox2.userHighlight(1);  // MILHO
    program.Fprod.Button3.click();
  });

  EXPECT_EQ(program.Fprod.ListBox2.items(), (std::vector<std::string>{productLine(program, "504")}));
  EXPECT_EQ(orderByNames(program.FORDEM.ListBox2), (std::vector<std::string>{"NOME_ITEM", "AP504"}));
  EXPECT_EQ(program.FCRITERIO.ListBox1.items(), criteria);
  EXPECT_EQ(program.FCRITERIO.ListBox4.items(), fragments);
}

TEST_F(DialogsTogetherTest, AConfirmedChoiceOfVariablesEmptiesTheCriteriaAndTheOrdering) {
  // Variables come first: confirmed after the ordering and the criterion, they would empty both,
  // as the end of this test shows.
  selectVariables({kQuantity});
  selectProducts({"504"});
  openOrdering([&] { addOrdering({measureLine(kQuantity, "504")}); });
  adoptCriterion(kQuantity, "504", ">", "10");
  program.IndiceCatalogo[0] = 0;

  // An empty choice confirmed touches neither, but still forgets the last result's columns.
  openVariables([&] {
    program.FVARIA.Button4.click();  // also empties the ordering lines
    program.FVARIA.BitBtn1.click();
  });
  EXPECT_EQ(program.FCRITERIO.ListBox1.count(), 1);
  EXPECT_EQ(program.FCRITERIO.ListBox4.count(), 1);
  EXPECT_TRUE(catalogueMapIsEmpty());

  // The ordering line is put back, or its list would be empty before the confirmation under test.
  openOrdering([&] { addOrdering({measureLine(kQuantity, "504")}); });
  program.IndiceCatalogo[0] = 0;
  selectVariables({kQuantity});  // the same choice again
  for (const kit::ListBox* list : {&program.FORDEM.ListBox1, &program.FORDEM.ListBox2, &program.FCRITERIO.ListBox1,
                                   &program.FCRITERIO.ListBox2, &program.FCRITERIO.ListBox4}) {
    EXPECT_EQ(list->count(), 0) << list->owner().name() << "." << list->name();
  }
  EXPECT_TRUE(catalogueMapIsEmpty());
}

TEST_F(DialogsTogetherTest, RemovingEveryProductEmptiesTheOrderingAndResetsTheDirection) {
  selectProducts({"504"});
  openOrdering([&] {
    addOrdering({measureLine(kQuantity, "504")});
    program.FORDEM.RadioGroup1.userSelect(1);
    program.FORDEM.BitBtn1.click();
  });
  platform.onModal("FROTEIRO", [this](kit::Form&) { program.FROTEIRO.BitBtn1.click(); });
  program.fundo2.SpeedButton5.click();
  // Stops here if the direction did not reach the summary, as the empty text expected at the end
  // would then prove nothing.
  ASSERT_EQ(program.FROTEIRO.Edit1.text(), "Descendente");

  openProducts([&] {
    program.Fprod.Button4.click();
    program.Fprod.BitBtn1.click();
  });
  EXPECT_EQ(program.FORDEM.ListBox2.count(), 0);
  EXPECT_EQ(program.FORDEM.RadioGroup1.itemIndex(), 0);
  // The summary is not opened again in between, so its text has to be emptied without its dialog.
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "");
}

TEST_F(DialogsTogetherTest, AddWithNothingHighlightedAddsNothingAndShowsNoBox) {
  chooseProducts({"504"});
  struct Case {
    const char* name;
    std::function<void(const Script&)> open;
    Script actions;  // ends with ">" pressed while nothing is highlighted
    // A reference to the live list, so the count is read after the script has run.
    const kit::ListBox& chosen;
    int chosenAfter;
  };
  const std::vector<Case> cases = {
      {"variables", [&](const Script& s) { openVariables(s); },
       [&] {
         program.FVARIA.ListBox1.setItemIndex(-1);
         program.FVARIA.Button1.click();
       },
       program.FVARIA.ListBox2, 0},
      {"products after an add made by typing", [&](const Script& s) { openProducts(s); },
       [&] {
         typeSearch("mil");
         program.Fprod.Button1.click();
         // 504 was chosen beforehand and the first press adds the line found by typing, which
         // makes 2; a second press that added again would make 3.
         program.Fprod.Button1.click();
       },
       program.Fprod.ListBox2, 2},
      {"ordering right after opening", [&](const Script& s) { openOrdering(s); },
       [&] { program.FORDEM.Button1.click(); }, program.FORDEM.ListBox2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(c.actions);
    EXPECT_EQ(c.chosen.count(), c.chosenAfter);
    EXPECT_TRUE(messages().empty());
  }
}

}  // namespace
}  // namespace qav94::program::test
