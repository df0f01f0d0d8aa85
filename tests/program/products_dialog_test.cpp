// The products dialog: the incremental search, the choice kept in table order, removing one
// product or all of them with what hangs on them, and the column catalogue built by "OK".

#include "dialog_fixture.hpp"
#include "request/survey_layout.hpp"

namespace qav94::program::test {
namespace {

// Drives the products dialog as a user would, then checks what its lists hold. Steps passed to
// openProducts act while the dialog is open. Checks after it read the same Fprod object, which
// keeps its lists once closed, so a test can follow state from one opening to the next. ListBox1
// is the product table, ListBox2 the choice, ListBox3 the column catalogue.
class ProductsDialogTest : public DialogTest {
 protected:
  const TFprod& dialog() const { return program.Fprod; }
  // Lines come back in the order of the codes given, so a caller comparing with ListBox2 must list
  // the codes in table order. An unknown code fails the test through productLine.
  std::vector<std::string> products(std::initializer_list<std::string_view> codes) const {
    std::vector<std::string> lines;
    for (std::string_view code : codes) lines.push_back(productLine(program, code));
    return lines;
  }
};

struct SearchCase {
  const char* typed;  // UTF-8
  int highlighted;    // table index afterwards, -1 for none
};

TEST_F(ProductsDialogTest, TheSearchHighlightsTheFirstLineBeginningWithTheTextAccentsAndCaseIgnored) {
  const std::vector<SearchCase> cases = {
      {"fei", 27},                         // FEIJÃO(EM GRÃO)(1)
      {"feijao", 27},   {"FEIJÃO", 27},    // Ã typed or not
      {"ma", 36},                          // MAÇÃ(2), the first line beginning with MA
      {"mac", 36},      {"maçã", 36},      // Ç as C
      {"mamao", 38},    {"MAMÁO", 38},     // any accent on A
      {"ç", 13},                           // CACAU, the first line beginning with C
      {"algodao h", 3}, {"Algodão a", 2},  // blanks are compared too
      {"uva(2)", 61},   {"Uva(2)  ", 61},  // blanks after the mark are part of the line
      {"zz", 0},                           // nothing matches: the opening's highlight stays
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.typed);
    openProducts([&] { typeSearch(c.typed); });
    EXPECT_EQ(dialog().ListBox1.itemIndex(), c.highlighted);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(ProductsDialogTest, ErasingTheSearchTextScrollsToTheTopAndRemovesTheHighlight) {
  openProducts([&] {
    typeSearch("uva");
    // Scrolls away from the top first, so that the final topIndex of 0 has to come from the
    // erasing. The three backspaces match the three letters of "uva"; the last one empties the
    // box.
    program.Fprod.ListBox1.setTopIndex(40);
    for (int i = 0; i < 3; ++i) program.Fprod.Edit1.userBackspace();
  });
  EXPECT_EQ(dialog().ListBox1.itemIndex(), -1);
  EXPECT_EQ(dialog().ListBox1.topIndex(), 0);
}

TEST_F(ProductsDialogTest, ChosenProductsStayInTableOrderWhateverTheOrderOfAdding) {
  openProducts([&] {
    // Added as 317, 401, 614 and expected as 401, 614, 317. The double click covers a second way
    // of adding besides the button.
    addProducts({"317", "401"});
    program.Fprod.ListBox1.userDoubleClick(tableIndex("614"));
  });
  EXPECT_EQ(dialog().ListBox2.items(), products({"401", "614", "317"}));
}

TEST_F(ProductsDialogTest, AnAddEmptiesTheSearchBoxAndFocusesIt) {
  openProducts([&] {
    typeSearch("arr");
    program.Fprod.Button1.click();
    EXPECT_EQ(dialog().Edit1.text(), "");
    EXPECT_TRUE(dialog().Edit1.focused());
    EXPECT_EQ(dialog().ListBox1.itemIndex(), -1);  // emptying the search took the highlight
    // Without a search text the highlight stays after an add.
    addProducts({"701"});
    EXPECT_EQ(dialog().ListBox1.itemIndex(), tableIndex("701"));
  });
  EXPECT_EQ(dialog().ListBox2.items(), products({"701", "504"}));
}

TEST_F(ProductsDialogTest, AProductChosenTwiceIsRefused) {
  openProducts([&] { addProducts({"504", "504"}); });
  EXPECT_EQ(dialog().ListBox2.items(), products({"504"}));
  EXPECT_EQ(messages(), (std::vector<std::string>{line("Produto já selecionado")}));
}

// The highlight that counts for Button3 is the one in ListBox2. A line the search highlights in
// ListBox1 does not stand in for it, and the choice stays whole.
TEST_F(ProductsDialogTest, RemoveWithNothingHighlightedIsRefusedAndEmptiesTheSearchBox) {
  openProducts([&] {
    addProducts({"504"});
    typeSearch("mil");
    program.Fprod.Button3.click();
    EXPECT_EQ(dialog().Edit1.text(), "");
    EXPECT_TRUE(dialog().Edit1.focused());
  });
  EXPECT_EQ(dialog().ListBox2.items(), products({"504"}));
  EXPECT_EQ(messages(), (std::vector<std::string>{line("Selecione o item para exclusão")}));
}

TEST_F(ProductsDialogTest, RemovingAProductDropsEveryOrderingLineOfItsCodeAndNothingElse) {
  const std::vector<std::string> kept = {variableLine(kName), measureLine(kQuantity, "504"),
                                         measureLine(kPlanted, "615")};
  // The three lines of 614 are scattered among the others, so the removal has to go through the
  // whole list and keep the rest in order. 615 differs from 614 only in its last digit, which
  // shows that the full code is compared.
  program.FORDEM.ListBox2.setItems({measureLine(kPlanted, "614"), measureLine(kQuantity, "614"), kept[0], kept[1],
                                    measureLine(kPrice, "614"), kept[2]});
  openProducts([&] {
    addProducts({"614", "504", "615"});
    program.Fprod.ListBox2.userHighlight(1);  // FEIJÃO, between ARROZ and FUMO
    program.Fprod.Button3.click();
  });
  EXPECT_EQ(dialog().ListBox2.items(), products({"504", "615"}));
  EXPECT_EQ(program.FORDEM.ListBox2.items(), kept);
}

TEST_F(ProductsDialogTest, RemoveAllEmptiesTheChoiceAndTheOrderingAndResetsTheDirection) {
  // The second round has no ordering lines, so the direction must be reset even when there is
  // nothing to remove from the ordering.
  for (bool ordered : {true, false}) {
    SCOPED_TRACE(ordered ? "with ordering lines" : "without ordering lines");
    program.FORDEM.ListBox2.setItems(ordered ? std::vector<std::string>{measureLine(kQuantity, "504")}
                                             : std::vector<std::string>{});
    program.FORDEM.RadioGroup1.setItemIndex(1);
    program.FROTEIRO.Edit1.setText("Descendente");
    openProducts([&] {
      addProducts({"504", "621"});
      typeSearch("mil");
      program.Fprod.Button4.click();
      EXPECT_EQ(dialog().Edit1.text(), "");
      // Back to the first line, unlike erasing the search text by hand, which leaves no highlight
      // (-1).
      EXPECT_EQ(dialog().ListBox1.itemIndex(), 0);
    });
    EXPECT_EQ(dialog().ListBox2.count(), 0);
    EXPECT_EQ(program.FORDEM.ListBox2.count(), 0);
    EXPECT_EQ(program.FORDEM.RadioGroup1.itemIndex(), 0);
    EXPECT_EQ(program.FROTEIRO.Edit1.text(), "");
  }
}

TEST_F(ProductsDialogTest, OkBuildsTheCatalogueOfEveryTableColumnWhateverIsChosen) {
  // Both ways of leaving without "OK" come before the first "OK", while ListBox3 is still empty;
  // later the count of 0 would prove nothing.
  openProducts([&] { program.Fprod.BitBtn2.click(); });
  openProducts([] {});                      // closed by its close box
  EXPECT_EQ(dialog().ListBox3.count(), 0);  // only "OK" builds it

  openProducts([&] { program.Fprod.BitBtn1.click(); });
  const kit::ListBox& catalogue = dialog().ListBox3;
  // 3 leading columns and 4 for each of 62 products: 3 + 4 * 62 = 251. The product at table index
  // n starts at 3 + 4 * n, so index 24 gives 99 (AP309) and the last price is at 250.
  ASSERT_EQ(catalogue.count(), 251);
  EXPECT_EQ(catalogue.item(0), "UF");
  EXPECT_EQ(catalogue.item(2), "NOME_ITEM");
  EXPECT_EQ(catalogue.item(3), "AP401");
  EXPECT_EQ(catalogue.item(4), "AC401");
  EXPECT_EQ(catalogue.item(99), "AP309");
  EXPECT_EQ(catalogue.item(250), "PR317");
  // The tables hold their columns in this order.
  EXPECT_EQ(catalogue.items(), request::survey::columnNames());
  EXPECT_EQ(dialog().ListBox2.count(), 0);

  // A second "OK" must rebuild the catalogue, not append to it. The reference taken above still
  // reads the live list, so doubled entries would show here.
  openProducts([&] {
    addProducts({"504"});
    program.Fprod.BitBtn1.click();
  });
  EXPECT_EQ(catalogue.items(), request::survey::columnNames());
}

// Cancel does not go back to the choice held before the opening: 504, selected earlier, goes along
// with the 621 just added.
TEST_F(ProductsDialogTest, CancelEmptiesTheChoiceAndTheSummaryProducts) {
  selectProducts({"504"});
  program.FROTEIRO.ListBox4.setItems(products({"504"}));
  openProducts([&] {
    addProducts({"621"});
    program.Fprod.BitBtn2.click();
  });
  EXPECT_EQ(dialog().ListBox2.count(), 0);
  EXPECT_EQ(program.FROTEIRO.ListBox4.count(), 0);
  EXPECT_FALSE(dialog().visible());
}

TEST_F(ProductsDialogTest, AnOpeningEmptiesTheSearchAndHighlightsTheFirstProduct) {
  openProducts([&] {
    typeSearch("uva");
    addProducts({"401"});
  });
  openProducts([&] {
    EXPECT_EQ(dialog().Edit1.text(), "");
    EXPECT_TRUE(dialog().Edit1.focused());
    EXPECT_EQ(dialog().ListBox1.itemIndex(), 0);
    // Left in the box on purpose. In the first opening the add had already emptied the search, so
    // only the third opening shows that leftover text is cleared. The choice of 401 survives all
    // three.
    typeSearch("uva");
  });
  openProducts([&] {
    EXPECT_EQ(dialog().Edit1.text(), "");
    EXPECT_EQ(dialog().ListBox1.itemIndex(), 0);
  });
  EXPECT_EQ(dialog().ListBox2.items(), products({"401"}));
}

TEST_F(ProductsDialogTest, HelpOpensTheProductsTopic) {
  openProducts([&] { program.Fprod.BitBtn3.click(); });
  EXPECT_EQ(events()[1], helpEvent("PRODUTO"));
}

}  // namespace
}  // namespace qav94::program::test
