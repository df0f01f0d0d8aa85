// The two-list picker in the shapes of the selection dialogs, driven as a user drives them: a line
// highlighted or double-clicked, ">" pressed, the message boxes read back.

#include "dialogs/list_picker.hpp"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/product_lines.hpp"
#include "dialogs/variable_lines.hpp"
#include "kit/application.hpp"
#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/scripted_platform.hpp"
#include "text/encoding.hpp"

namespace qav94::program {
namespace {

using text::ansi;
using Lines = std::vector<std::string>;

const std::string kAcre = "ACRE                                 120000 012";

// A selection dialog without its own behaviour: ">" (Button1) and ">" beside the selected list
// (Button3) run what the test wires to them.
class PickerDialog : public kit::Form {
 public:
  explicit PickerDialog(kit::Application& app) : kit::Form(app, "PickerDialog") {}

  kit::ListBox ListBox1{*this, "ListBox1"};  // available
  kit::ListBox ListBox3{*this, "ListBox3"};  // in step with ListBox1, or the lines already in the request
  kit::StringGrid StringGrid1{*this, "StringGrid1"};
  kit::ListBox ListBox2{*this, "ListBox2"};  // selected
  kit::Button Button1{*this, "Button1"};
  kit::Button Button3{*this, "Button3"};
};

class ListPickerTest : public ::testing::Test {
 protected:
  kit::ScriptedPlatform platform;
  kit::Application app{platform};
  PickerDialog dialog{app};
  std::optional<std::string> lastAdded;

  // ">" and a double click on the available side add, as in every dialog.
  void wireAdd(ListPicker& picker, AddRules rules) {
    dialog.Button1.onClick = [this, &picker, rules] { lastAdded = picker.addHighlighted(rules); };
    dialog.ListBox1.onDblClick = [this] { dialog.Button1.click(); };
    dialog.StringGrid1.onDblClick = [this] { dialog.Button1.click(); };
  }

  void setGridRows(const Lines& rows) {
    kit::StringGrid& grid = dialog.StringGrid1;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setColCount(1);
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) grid.setCell(0, row, rows[row]);
  }

  Lines messages() const { return platform.messageTexts(); }
};

TEST_F(ListPickerTest, WithNothingHighlightedAddAddsNothingRunsNoCheckAndShowsNoBox) {
  dialog.ListBox1.setItems({kAcre, "SECOND LINE"});
  setGridRows({""});  // a grid that holds no line
  ListPicker fromList{dialog.ListBox1, dialog.ListBox2};
  ListPicker fromGrid{dialog.StringGrid1, dialog.ListBox2};
  int checksRun = 0;
  const AddCheck count = [&checksRun](const std::string&) { return ++checksRun > 0; };

  for (ListPicker* picker : {&fromList, &fromGrid}) {
    wireAdd(*picker, {.duplicateMessage = "dup", .before = count, .after = count});
    dialog.Button1.click();
    EXPECT_FALSE(lastAdded);
  }
  EXPECT_EQ(checksRun, 0);
  EXPECT_TRUE(dialog.ListBox2.items().empty());
  EXPECT_TRUE(messages().empty());  // neither a refusal nor the list-index error box
}

// The state and municipality lists test the request before their own list, and a later match
// wins, so "already in the request" outranks "selected already"; limits come last, as in the
// ordering dialog's 21 lines.
struct OrderCase {
  const char* name;
  bool inRequest;
  bool selectedAlready;
  int selectedBefore;
  const char* message;  // UTF-8, empty when the line goes in
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class AddOrderTest : public ListPickerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AddOrderTest, TheRequestTestThenTheDuplicateTestThenTheLimit) {
  const OrderCase& c = GetParam();
  constexpr int kLimit = 21;
  dialog.ListBox1.setItems({kAcre});
  dialog.ListBox2.setSorted(true);
  if (c.inRequest) dialog.ListBox3.add("TOTAL DA UF " + kAcre);
  Lines selected;
  for (int i = 0; i < c.selectedBefore; ++i) selected.push_back("LINE " + std::to_string(100 + i));
  if (c.selectedAlready) selected.back() = kAcre;
  dialog.ListBox2.setItems(selected);
  const Lines before = dialog.ListBox2.items();

  ListPicker picker{dialog.ListBox1, dialog.ListBox2};
  wireAdd(picker, {.duplicateMessage = ansi("UF já selecionada"),
                   .before =
                       [this](const std::string& line) {
                         if (dialog.ListBox3.indexOf("TOTAL DA UF " + line) < 0) return true;
                         app.messageBox(ansi("UF já selecionada em recuperação anterior"));
                         return false;
                       },
                   .after =
                       [this](const std::string&) {
                         if (dialog.ListBox2.count() < kLimit) return true;
                         app.messageBox(ansi("Execedeu seu limite de variáveis de ordenação"));
                         return false;
                       }});
  dialog.ListBox1.userHighlight(0);
  dialog.Button1.click();

  if (*c.message == '\0') {
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(lastAdded, kAcre);
    EXPECT_EQ(dialog.ListBox2.count(), c.selectedBefore + 1);
    EXPECT_GE(dialog.ListBox2.indexOf(kAcre), 0);
  } else {
    EXPECT_EQ(messages(), Lines{ansi(c.message)});
    EXPECT_FALSE(lastAdded);
    EXPECT_EQ(dialog.ListBox2.items(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Picker, AddOrderTest,
    ::testing::Values(OrderCase{"NewLine", false, false, 0, ""},
                      OrderCase{"InRequest", true, false, 0, "UF já selecionada em recuperação anterior"},
                      OrderCase{"InRequestAndSelected", true, true, 1, "UF já selecionada em recuperação anterior"},
                      OrderCase{"Selected", false, true, 3, "UF já selecionada"},
                      OrderCase{"SelectedAtTheLimit", false, true, 21, "UF já selecionada"},
                      OrderCase{"LastPlace", false, false, 20, ""},
                      OrderCase{"PastTheLimit", false, false, 21, "Execedeu seu limite de variáveis de ordenação"}),
    [](const ::testing::TestParamInfo<OrderCase>& test) { return std::string(test.param.name); });

// The products dialog keeps its choice in table order; the table itself is not alphabetical to a
// byte comparison ("MAÇÃ(2)" before "MALVA"), so only the table's own order can place a line.
TEST_F(ListPickerTest, AsAvailableKeepsTheSelectedLinesInTheAvailableOrder) {
  struct Case {
    Lines available;
    std::vector<int> picks;
    Lines expected;
  };
  const Lines products = productLines();
  const auto product = [&products](int index) { return products[static_cast<std::size_t>(index)]; };
  const Case cases[] = {
      {{"C", "A", "B"}, {2, 0, 1}, {"C", "A", "B"}},
      {{"C", "A", "B"}, {1, 2}, {"A", "B"}},
      // UVA, ABACATE, MALVA, MAÇÃ
      {products, {61, 0, 37, 36}, {product(0), product(36), product(37), product(61)}},
  };
  for (const Case& c : cases) {
    dialog.ListBox1.setItems(c.available);
    dialog.ListBox2.clear();
    ListPicker picker{dialog.ListBox1, dialog.ListBox2, Placement::AsAvailable};
    wireAdd(picker, {.duplicateMessage = ansi("Produto já selecionado")});
    for (int pick : c.picks) dialog.ListBox1.userDoubleClick(pick);
    EXPECT_EQ(dialog.ListBox2.items(), c.expected);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(ListPickerTest, AsAvailablePlacesPastLinesTheTableDoesNotHold) {
  dialog.ListBox1.setItems({"A", "B", "C"});
  dialog.ListBox2.setItems({"FOREIGN", "C"});
  ListPicker picker{dialog.ListBox1, dialog.ListBox2, Placement::AsAvailable};
  EXPECT_EQ(picker.insert("B"), 1);
  EXPECT_EQ(picker.insert("FOREIGN TOO"), 3);
  EXPECT_EQ(dialog.ListBox2.items(), (Lines{"FOREIGN", "B", "C", "FOREIGN TOO"}));
}

// Any sequence of adds and removals leaves the product choice in table order, each line once.
TEST_F(ListPickerTest, RandomAddsAndRemovalsKeepTableOrderWithoutDuplicates) {
  const Lines products = productLines();
  dialog.ListBox1.setItems(products);
  dialog.ListBox2.setSorted(true);
  ListPicker picker{dialog.ListBox1, dialog.ListBox2, Placement::AsAvailable};
  wireAdd(picker, {.duplicateMessage = ansi("Produto já selecionado")});
  dialog.Button3.onClick = [this, &picker] { picker.removeHighlighted(ansi("Selecione o item para exclusão")); };

  std::mt19937 random(1994);
  for (int step = 0; step < 2000; ++step) {
    const int count = dialog.ListBox2.count();
    if (count > 0 && random() % 3 == 0) {
      dialog.ListBox2.userHighlight(static_cast<int>(random() % static_cast<unsigned>(count)));
      dialog.Button3.click();
    } else {
      dialog.ListBox1.userHighlight(static_cast<int>(random() % products.size()));
      dialog.Button1.click();
    }
    std::vector<int> ranks;
    for (const std::string& line : dialog.ListBox2.items()) ranks.push_back(dialog.ListBox1.indexOf(line));
    ASSERT_TRUE(std::is_sorted(ranks.begin(), ranks.end())) << "step " << step;
    ASSERT_EQ(std::adjacent_find(ranks.begin(), ranks.end()), ranks.end()) << "step " << step;
    ASSERT_EQ(std::count(ranks.begin(), ranks.end(), -1), 0);
  }
  for (const std::string& message : messages()) EXPECT_EQ(message, ansi("Produto já selecionado"));
}

// The municipality list picks from a one-column grid: its current row is the highlight.
TEST_F(ListPickerTest, FromAGridTheCurrentRowGoesInAndASortedListTakesItInItsPlace) {
  setGridRows({"ACRELANDIA-AC", "ASSIS BRASIL-AC", "BRASILEIA-AC"});
  dialog.ListBox2.setSorted(true);
  ListPicker picker{dialog.StringGrid1, dialog.ListBox2};
  wireAdd(picker, {.duplicateMessage = ansi("Município já selecionado")});

  dialog.StringGrid1.userSelect({0, 2, 0, 2});
  dialog.Button1.click();
  dialog.StringGrid1.userSelect({0, 0, 0, 0});
  dialog.StringGrid1.userDoubleClick();
  EXPECT_EQ(dialog.ListBox2.items(), (Lines{"ACRELANDIA-AC", "BRASILEIA-AC"}));
  EXPECT_TRUE(messages().empty());

  dialog.Button1.click();
  EXPECT_EQ(messages(), Lines{ansi("Município já selecionado")});
  EXPECT_EQ(dialog.ListBox2.count(), 2);
}

// The variables dialog highlights the same row in its variables and descriptions; a double click
// on a description adds the variable of that row, appended in the order chosen.
TEST_F(ListPickerTest, ParallelListsAddTheAvailableLineOfTheRowHighlightedInEither) {
  const Lines variables = variableLines();
  dialog.ListBox1.setItems(variables);
  dialog.ListBox3.setItems(variableDescriptions());
  dialog.ListBox3.onClick = [this] { dialog.ListBox1.setItemIndex(dialog.ListBox3.itemIndex()); };
  dialog.ListBox3.onDblClick = [this] { dialog.Button1.click(); };
  ListPicker picker{dialog.ListBox1, dialog.ListBox2};
  wireAdd(picker, {.duplicateMessage = ansi("Variável já selecionada")});

  dialog.ListBox3.userDoubleClick(5);
  dialog.ListBox1.userDoubleClick(3);
  dialog.ListBox3.userDoubleClick(3);
  EXPECT_EQ(dialog.ListBox2.items(), (Lines{variables[5], variables[3]}));
  EXPECT_EQ(messages(), Lines{ansi("Variável já selecionada")});
}

TEST_F(ListPickerTest, RemoveDeletesTheHighlightedSelectedLineOrSaysNothingIsHighlighted) {
  struct Case {
    int highlight;
    std::optional<std::string> removed;
    Lines left;
    Lines messages;
  };
  const std::string noHighlight = ansi("Selecione o item para exclusão");
  const Case cases[] = {
      {-1, std::nullopt, {"A", "B", "C"}, {noHighlight}},
      {0, "A", {"B", "C"}, {}},
      {1, "B", {"A", "C"}, {}},
      {2, "C", {"A", "B"}, {}},
  };
  ListPicker picker{dialog.ListBox1, dialog.ListBox2};
  std::optional<std::string> removed;
  dialog.Button3.onClick = [&] { removed = picker.removeHighlighted(noHighlight); };
  for (const Case& c : cases) {
    platform.clearRecords();
    dialog.ListBox2.setItems({"A", "B", "C"});
    dialog.ListBox2.userHighlight(c.highlight);
    dialog.Button3.click();
    EXPECT_EQ(removed, c.removed) << c.highlight;
    EXPECT_EQ(dialog.ListBox2.items(), c.left) << c.highlight;
    EXPECT_EQ(dialog.ListBox2.itemIndex(), -1) << c.highlight;
    EXPECT_EQ(messages(), c.messages) << c.highlight;
  }
}

}  // namespace
}  // namespace qav94::program
