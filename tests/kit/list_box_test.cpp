/*
 * Drives a list box through its public calls against a scripted platform and compares the
 * resulting lines, highlight and handler calls. The fixture builds platform, application, log,
 * form and list in that order, and each test starts with a new, empty, unsorted list. The table at
 * the top serves as expected order for sorted insertion, so its rows must stay in the order the
 * list is to produce. The other tests use short literal lines and follow positions as lines come
 * and go.
 */
#include "kit/list_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "kit/error.hpp"
#include "kit/scripted_platform.hpp"
#include "test_form.hpp"
#include "text/encoding.hpp"

namespace qav94::kit {
namespace {

using text::ansi;

// One line of the table in three parts; after holds the blanks or tab behind the code and may be
// empty. These trailing characters are kept because the test compares whole lines.
struct ProductRow {
  const char* name;
  const char* code;
  const char* after;
};

// The product table of the products dialog, in its order.
// clang-format off
const ProductRow productTable[] = {
    {"ABACATE(2)", "401", " "}, {"ABACAXI(1)", "701", " "}, {"ALGODÃO ARBÓREO(2)", "301", "          "},
    {"ALGODÃO HERBÁCEO(1)", "501", "      "}, {"ALHO(1)", "502", "\t"}, {"AMENDOIM(EM CASCA)(1)", "503", ""},
    {"ARROZ(EM CASCA)(1)", "504", ""}, {"AVEIA(EM GRÃO)(1)", "505", " "}, {"AZEITONA(2)", "302", " "},
    {"BANANA(2)", "402", " "}, {"BATATA DOCE(1)", "506", " "},
    {"BATATA INGLESA(1)", "507", "                                                 "},
    {"BORRACHA(LÁTEX LÍQUIDO)(2)", "303", " "}, {"CACAU(EM AMÊNDOA)(2)", "304", " "},
    {"CAFÉ(EM CÔCO)(2)", "305", " "}, {"CANA DE AÇÚCAR(NÃO FORRAGEM)(1)", "508", " "},
    {"CAQUI(2)", "403", " "}, {"CASTANHA DE CAJU(2)", "306", " "}, {"CEBOLA(1)", "509", ""},
    {"CENTEIO(1)", "510", " "}, {"CEVADA(1)", "511", " "}, {"CHÁ DA ÍNDIA(FOLHA VERDE)(2)", "307", ""},
    {"COCO DA BAHIA(2)", "404", " "}, {"DENDÊ(CÔCO)(2)", "308", " "}, {"ERVA-MATE(FOLHA VERDE)(2)", "309", " "},
    {"ERVILHA(1)", "512", " "}, {"FAVA(EM GRÃO)(1)", "513", " "}, {"FEIJÃO(EM GRÃO)(1)", "614", " "},
    {"FIGO(2)", "405", " "}, {"FUMO(FOLHA)(1)", "615", " "}, {"GOIABA(2)", "406", " "},
    {"GUARANÁ(2)", "310", " "}, {"JUTA(FIBRA)(1)", "616", " "}, {"LARANJA(2)", "407", " "},
    {"LIMÃO(2)", "408", " "}, {"LINHO(SEMENTE)(1)", "617", " "}, {"MAÇÃ(2)", "409", " "},
    {"MALVA(FIBRA)(1)", "618", " "}, {"MAMÃO(2)", "410", ""}, {"MAMONA(BAGAÇO)(1)", "619", " "},
    {"MANDIOCA(1)", "620", " "}, {"MANGA(2)", "411", " "}, {"MARACUJÁ(2)", "412", " "},
    {"MARMELO(2)", "413", " "}, {"MELANCIA(1)", "702", " "}, {"MELÃO(1)", "703", " "},
    {"MILHO(GRÃO)(1)", "621", " "}, {"NOZ(FRUTO SECO)(2)", "311", " "}, {"PALMITO(2)", "312", ""},
    {"PÊRA(2)", "414", " "}, {"PÊSSEGO(2)", "415", " "}, {"PIMENTA DO REINO(2)", "313", " "},
    {"RAMI(FIBRA)(1)", "622", ""}, {"SISAL OU AGAVE(2)", "314", ""}, {"SOJA(GRÃO)(1)", "623", " "},
    {"SORGO GRANIFERO(1)", "624", " "}, {"TANGERINA(2)", "416", " "}, {"TOMATE(1)", "625", ""},
    {"TRIGO(EM GRÃO)(1)", "626", " "}, {"TUNGUE(FRUTO SECO)(2)", "315", " "},
    {"URUCUM(SEMENTE)(2)", "316", " "}, {"UVA(2)", "317", ""},
};
// clang-format on

// Name blank-filled to column 54, code in 55-57, then what follows it.
std::vector<std::string> productLines() {
  std::vector<std::string> lines;
  for (const ProductRow& row : productTable) {
    // Conversion comes before the padding because resize counts bytes. With two-byte accents
    // "MAÇÃ(2)" would take 9 bytes instead of 7, and its code would start two columns early.
    std::string line = ansi(row.name);
    line.resize(54, ' ');
    lines.push_back(line + row.code + row.after);
  }
  return lines;
}

// Members are built top to bottom and destroyed in reverse, and each one takes a reference to an
// earlier one, so the order of these declarations matters.
class ListBoxTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Application app{platform};
  test::Log log;
  test::LoggingForm form{app, "Fprod", log};
  ListBox list{form, "ListBox1"};
};

TEST_F(ListBoxTest, SortedInsertReproducesTheProductTableFromAnyOrder) {
  const std::vector<std::string> table = productLines();
  // Guards the comparison below: two tables that had lost the same rows would still match each
  // other.
  ASSERT_EQ(table.size(), 62u);
  std::vector<std::string> reversed(table.rbegin(), table.rend());
  std::vector<std::string> shuffled = table;
  // The fixed seed repeats the same order on each run with a given standard library, so a failure
  // can be reproduced.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1994));

  // Set once for both rounds, so the second round also relies on clear() leaving the sorting on.
  list.setSorted(true);
  for (const auto& order : {reversed, shuffled}) {
    list.clear();
    for (const std::string& line : order) list.add(line);
    // Plain byte order would fail here: PÊRA must come before PIMENTA and MAÇÃ before MALVA, so
    // accented letters have to sort with their base letters.
    EXPECT_EQ(list.items(), table);
  }
}

TEST_F(ListBoxTest, AddReturnsTheSortedPlaceAndUnsortedListsAppend) {
  EXPECT_EQ(list.add("C"), 0);
  EXPECT_EQ(list.add("A"), 1);  // unsorted: appended
  list.setSorted(true);         // sorting on sorts what is there
  EXPECT_EQ(list.items(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(list.add("B"), 1);
  EXPECT_EQ(list.add("D"), 3);
  // The new line goes behind "A" and ahead of "B", moving B, C and D down by one.
  EXPECT_EQ(list.add(ansi("Á")), 1);  // after its equal "A"
  EXPECT_EQ(list.items(), (std::vector<std::string>{"A", ansi("Á"), "B", "C", "D"}));
}

TEST_F(ListBoxTest, ShownColumnsShowTheLabelAndKeepTheLine) {
  // 13 letters, 34 blanks and 4 tabs make 51 characters, so a tab counts as one column and the tag
  // starts just behind a cut at 51. The next two lines also put their second part there: 12 + 39
  // and 21 + 30.
  const std::string area = "AREA_PLANTADA" + std::string(34, ' ') + "\t\t\t\tAP";  // tag at column 52
  const std::string name = "NOME DO ITEM" + std::string(39, ' ') + "NOME_ITEM";
  const std::string product = "AP-ARROZ(EM CASCA)(1)" + std::string(30, ' ') + "AP504";
  const std::string full(60, 'X');
  list.setItems({area, name, product, full, "", "  "});
  struct Case {
    int columns;
    std::vector<std::string> shown;
  };
  // A positive count cuts the line and then drops the blanks and tabs left at its end, so 51 turns
  // area into "AREA_PLANTADA". Zero means no cut and no trimming: the line of two blanks comes
  // back whole.
  for (const Case& c :
       {Case{51, {"AREA_PLANTADA", "NOME DO ITEM", "AP-ARROZ(EM CASCA)(1)", std::string(51, 'X'), "", ""}},
        Case{4, {"AREA", "NOME", "AP-A", "XXXX", "", ""}}, Case{0, {area, name, product, full, "", "  "}}}) {
    list.setShownColumns(c.columns);
    std::vector<std::string> shown;
    for (int i = 0; i < list.count(); ++i) shown.push_back(list.shownText(i));
    EXPECT_EQ(shown, c.shown) << c.columns;
  }
  // Cutting affects the shown text only; code that reads the tag behind the label still finds it
  // in the item.
  EXPECT_EQ(list.items(), (std::vector<std::string>{area, name, product, full, "", "  "}));
  EXPECT_THROW(list.shownText(6), Error);
}

TEST_F(ListBoxTest, CountGetInsertDeleteClearAndIndexErrors) {
  list.add("A");
  list.add("C");
  list.insert(1, "B");
  list.insert(3, "D");  // at the end is allowed
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.item(1), "B");
  EXPECT_EQ(list.indexOf("D"), 3);
  EXPECT_EQ(list.indexOf("d"), -1);
  list.deleteAt(0);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"B", "C", "D"}));

  EXPECT_THROW(list.item(3), Error);
  EXPECT_THROW(list.item(-1), Error);
  EXPECT_THROW(list.deleteAt(3), Error);
  // The list holds three lines, so 0 to 3 are valid places to insert and 5 is not. The count below
  // shows that the refused calls changed nothing.
  EXPECT_THROW(list.insert(5, "X"), Error);
  EXPECT_EQ(list.count(), 3);

  list.setItemIndex(2);
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.itemIndex(), -1);
}

TEST_F(ListBoxTest, HighlightFollowsItsLineAndAPositionWithoutLineMeansNone) {
  for (const char* line : {"A", "B", "C", "D"}) list.add(line);
  // The index follows "C" from 2 to 3 on the insert and back to 2 on the delete. Removing "D"
  // behind it leaves 2, and removing "C" itself gives -1 instead of passing the highlight to a
  // neighbour.
  list.setItemIndex(2);  // "C"
  list.insert(0, "0");
  EXPECT_EQ(list.item(list.itemIndex()), "C");
  list.deleteAt(0);
  EXPECT_EQ(list.item(list.itemIndex()), "C");
  list.deleteAt(3);  // below the highlight
  EXPECT_EQ(list.itemIndex(), 2);
  list.deleteAt(2);  // the highlighted line itself
  EXPECT_EQ(list.itemIndex(), -1);

  for (int position : {-2, 3, 99}) {
    // A valid highlight is set first, so the -1 must come from the bad position and not from the
    // round before. Two lines remain here, which makes 3 out of range.
    list.setItemIndex(1);
    list.setItemIndex(position);
    EXPECT_EQ(list.itemIndex(), -1) << position;
  }
  list.clear();
  list.setItemIndex(0);  // position 0 of an empty list: no line
  EXPECT_EQ(list.itemIndex(), -1);
}

TEST_F(ListBoxTest, UserClicksHighlightThenRunTheHandlers) {
  for (const char* line : {"A", "B"}) list.add(line);
  std::vector<std::string> seen;
  // The handlers read itemIndex() while they run, so the recorded number proves that the highlight
  // had moved before the call.
  list.onClick = [&] { seen.push_back("click " + std::to_string(list.itemIndex())); };
  list.onDblClick = [&] { seen.push_back("dblclick " + std::to_string(list.itemIndex())); };
  list.onKeyPress = [&](char key) { seen.push_back(std::string("key ") + key); };
  list.userHighlight(1);
  list.userDoubleClick(0);
  list.userKeyPress('x');
  EXPECT_EQ(seen, (std::vector<std::string>{"click 1", "click 0", "dblclick 0", "key x"}));
}

}  // namespace
}  // namespace qav94::kit
