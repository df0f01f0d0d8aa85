// Random sequences of additions and removals through the three geographic dialogs, and a
// request chosen through them alone and run by the query button on the Acre tables.

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "engine/table.hpp"
#include "geography_fixture.hpp"

namespace qav94::program::test {
namespace {

using qav94::testing::SurveyRow;

// Enough municipalities to reach the thirty items; a name shared by two states.
std::vector<SurveyRow> sequenceTable() {
  // The two rows whose codes end in 0000 are the state totals. The last field stays empty, as
  // these sequences never read a measure.
  std::vector<SurveyRow> rows = {{"AC", "120000", "ACRE", {}}, {"AM", "130000", "AMAZONAS", {}}};
  for (int m = 1; m <= 36; ++m) rows.push_back({"AC", std::to_string(120000 + m), "AC LUGAR " + std::to_string(m), {}});
  for (int m = 1; m <= 6; ++m) rows.push_back({"AM", std::to_string(130000 + m), "AM LUGAR " + std::to_string(m), {}});
  // The dialogs can tell these two apart by their state alone; a condition built from the name by
  // itself would pick the wrong code or both.
  rows.push_back({"AC", "120050", "CIDADE COMUM", {}});
  rows.push_back({"AM", "130050", "CIDADE COMUM", {}});
  return rows;
}

// The codes of the rows a condition selects, read the way the query reads it.
std::set<std::string> selectedBy(const std::string& condition, const std::vector<SurveyRow>& rows) {
  std::set<std::string> codes;
  // The prefix is 9 characters long, so the code starts at offset 9. Such a condition stands for a
  // single code.
  if (condition.starts_with("COD_ITEM=")) {
    for (const SurveyRow& r : rows) {
      if (r.code == condition.substr(9)) codes.insert(r.code);
    }
    return codes;
  }
  // Otherwise the condition is a range: the low bound is the six characters after the first 9, the
  // high bound the six after " < ".
  const long low = std::stol(condition.substr(9, 6));
  const long high = std::stol(condition.substr(condition.find(" < ") + 3, 6));
  // An expectation, because a GoogleTest assertion can't be used in a function that returns a
  // value. The guard is matched below by the test for a non-empty state.
  EXPECT_TRUE(condition.ends_with(request::kUfGuard)) << condition;
  for (const SurveyRow& r : rows) {
    // Both bounds are exclusive, so a state total whose code is the low bound stays out of its own
    // municipalities.
    if (std::stol(r.code) > low && std::stol(r.code) < high && !r.uf.empty()) codes.insert(r.code);
  }
  return codes;
}

// The codes of the rows an item line stands for.
std::set<std::string> meantBy(const std::string& item, const std::vector<SurveyRow>& rows) {
  const std::string subject(request::itemSubject(item));
  std::set<std::string> codes;
  for (const SurveyRow& r : rows) {
    // "120000" ends in "0000" and is a total, "120036" is not.
    const bool total = r.code.substr(2) == "0000";
    switch (request::itemKind(item)) {
      case request::ItemKind::StateTotal:
        if (r.code == request::stateCode(subject)) codes.insert(r.code);
        break;
      case request::ItemKind::AllMunicipalities:
        // A municipality shares the first two digits with its state: 120036 belongs to 120000,
        // 130006 does not.
        if (!total && r.code.substr(0, 2) == request::stateCode(subject).substr(0, 2)) codes.insert(r.code);
        break;
      case request::ItemKind::Municipality:
        // The subject carries the state, as in "CIDADE COMUM-AC", which separates the two rows of
        // that name.
        if (!total && r.name + "-" + r.uf == subject) codes.insert(r.code);
        break;
      default:
        // The nation-wide kinds have no place here, because the sequences never press their
        // buttons.
        ADD_FAILURE() << "unexpected item " << item;
    }
  }
  return codes;
}

// Compares the two lists by meaning and not by text: each condition and its item line are turned
// into sets of codes over the same rows, by two functions that share no result. A pair out of step
// shows as two different sets.
class GeographySequenceTest : public GeographyTest {
 protected:
  void expectListsInStep(const std::vector<SurveyRow>& rows) {
    const auto& items = level.ListBox2.items();
    const auto& conditions = level.ListBox1.items();
    // An assertion, because the loop reads both lists with one index.
    ASSERT_EQ(items.size(), conditions.size());
    EXPECT_LE(items.size(), 30u);
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(selectedBy(conditions[i], rows), meantBy(items[i], rows)) << i << ": " << items[i];
    }
  }
};

TEST_F(GeographySequenceTest, RandomAdditionsAndRemovalsKeepTheListsInStep) {
  const std::vector<SurveyRow> rows = sequenceTable();
  writeMunicipalTable(rows);
  // What the sequences went through, so that they are known to reach the limit and every kind.
  int mostItems = 0;
  std::set<request::ItemKind> kindsSeen;
  // Fixed seeds with a generator whose output the C++ standard defines, so a failure can be
  // repeated from the seed and step in its message.
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Gives 0 to n - 1, and n must not be 0, hence the checks for an empty list before it is
    // called with a count.
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    level.ListBox1.clear();
    level.ListBox2.clear();
    inLevelDialog([&] {
      // A failed assertion leaves just the function or lambda it stands in, so the loop asks for
      // it to avoid going on with broken lists.
      for (int step = 0; step < 150 && !HasFatalFailure(); ++step) {
        // Six values in ten go to municipalities and one to states, against two for single
        // removals, so the lists tend to grow to the limit.
        switch (below(10)) {
          case 0:
            openStateList(below(2));
            // On a full list the level button refuses and the state list does not appear.
            if (states.visible()) {
              states.ListBox1.userDoubleClick(0);
              (below(4) == 0 ? states.BitBtn2 : states.BitBtn1).click();
              if (states.visible()) states.BitBtn2.click();  // refused: cancel
            }
            break;
          case 1:
          case 2:
          case 3:
          case 4:
          case 5:
          case 6:
            openMunicipalityList();
            if (municipalities.visible() && app.activeForm() == &municipalities) {
              const int rowsInGrid = municipalities.StringGrid1.rowCount();
              // One to eight attempts, as k runs from 0 to 7 down to 0. Rows are drawn freely, so
              // the same one may come up again or be chosen already.
              for (int k = below(8); k >= 0; --k) {
                const int r = below(rowsInGrid);
                municipalities.StringGrid1.userSelect({0, r, 0, r});
                municipalities.Button1.click();
              }
              if (municipalities.ListBox1.count() > 0 && below(3) == 0) {
                municipalities.ListBox1.userHighlight(below(municipalities.ListBox1.count()));
                municipalities.Button3.click();
              }
              (below(5) == 0 ? municipalities.BitBtn2 : municipalities.BitBtn1).click();
              // Still visible means that OK refused; cancelling brings the sequence back to the
              // level dialog.
              if (municipalities.visible()) municipalities.BitBtn2.click();
            }
            break;
          case 7:
          case 8:
            // With an empty list the button is pressed with nothing to remove, which has to leave
            // both lists alone.
            if (level.ListBox2.count() > 0) level.ListBox2.userHighlight(below(level.ListBox2.count()));
            level.Button6.click();
            break;
          default:
            // One in four of one value in ten, about four times in 150 steps; more often would
            // keep the lists from filling.
            if (below(4) == 0) level.Button7.click();
            break;
        }
        // A dialog left open would receive the next step's clicks, so the test stops at the step
        // that left it.
        ASSERT_EQ(app.activeForm(), &level) << "step " << step;
        expectListsInStep(rows);
        mostItems = std::max(mostItems, level.ListBox2.count());
        for (const std::string& item : level.ListBox2.items()) kindsSeen.insert(request::itemKind(item));
      }
    });
  }
  // The limit has to be reached and, by the check in each step, not passed.
  EXPECT_EQ(mostItems, 30);
  EXPECT_EQ(kindsSeen, (std::set<request::ItemKind>{request::ItemKind::StateTotal, request::ItemKind::AllMunicipalities,
                                                    request::ItemKind::Municipality}));
}

TEST_F(GeographySequenceTest, AChoiceMadeThroughTheDialogsIsWhatTheQueryReturns) {
  writeAcreTables();
  inLevelDialog([&] {
    chooseAcreState(0);
    openMunicipalityList();
    // The typed beginnings land on XAPURI and FEIJÓ, in lower case and, for the second, short of
    // its accent.
    addMunicipality("xa");
    addMunicipality(line("fei"));
    municipalities.BitBtn1.click();
    level.BitBtn1.click();
  });
  ASSERT_EQ(level.ListBox2.count(), 3);
  EXPECT_EQ(program.NivelMunicipal, 1);

  // What the table holds under those names, read apart from the program.
  engine::Table table;
  table.setTableName("QAV941.DBF");
  table.setDatabaseName(tables.path());
  table.open();
  std::map<std::string, std::string> codeByName;
  // Field 1 holds the code and field 2 the name. A repeated name would keep its last code, and
  // at() below throws if a name is absent.
  for (table.first(); !table.eof(); table.next()) codeByName[table.fieldText(2)] = table.fieldText(1);
  const std::set<std::vector<std::string>> expected = {
      {"AC", codeByName.at("ACRE"), "ACRE"},
      {"AC", codeByName.at("XAPURI"), "XAPURI"},
      {"AC", codeByName.at(line("FEIJÓ")), line("FEIJÓ")},
  };
  EXPECT_EQ(codeByName.at("ACRE"), "120000");

  chooseProducts({"504"});
  runQuery();
  ASSERT_TRUE(resultShown()) << ::testing::PrintToString(messages());
  // The first two rows of the grid come before the data, which starts at row 2, followed by one
  // row for each chosen item.
  ASSERT_EQ(grid().rowCount(), 2 + 3);
  std::set<std::vector<std::string>> shown;
  for (int row = 2; row < grid().rowCount(); ++row) {
    std::vector<std::string> cells = gridRow(row);
    // State, code and name are the first three cells; the measures after them are left out of the
    // comparison.
    shown.insert({cells.begin(), cells.begin() + 3});
  }
  // Compared as sets, so the order in which the query returns the rows does not matter.
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace qav94::program::test
