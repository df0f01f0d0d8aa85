// The municipality list and its loader: the grid of one row per municipality, the search, the
// additions with their duplicate and limit tests, removal, OK looking each name up again, and
// what an engine error leaves behind.

#include <algorithm>

#include "geography_fixture.hpp"

namespace qav94::program::test {
namespace {

using qav94::testing::SurveyRow;

const char* const kNoNewChoice = "Para escolher uma nova seleção. Apague uma já realizada";

// A small municipal table: totals, a name in two states, a total named like a municipality.
std::vector<SurveyRow> smallTable() {
  return {
      {"AC", "120000", "ACRE", {}},           {"AC", "120040", "RIO BRANCO", {}},
      {"AC", "120070", "XAPURI", {}},         {"AC", "120090", "BOA VISTA", {}},
      {"RR", "140000", "RORAIMA", {}},        {"RR", "140010", "BOA VISTA", {}},
      {"RR", "140020", "RORAINOPOLIS", {}},   {"AM", "130000", "RIO BRANCO", {}},  // a total, by its code
      {"AC", "120080", "PORTO-ACRE", {}},     {"RR", "140030", "ALTO ALEGRE", {}},
      {"RR", "140040", line("ÁGUA BOA"), {}}, {"AC", "120050", line("SÃO JOSÉ"), {}},
  };
}

class MunicipalityListTest : public GeographyTest {
 protected:
  // The grid loaded and the municipality list open over the dialog, with steps run there.
  void inMunicipalityList(const std::function<void()>& steps) {
    inLevelDialog([&] {
      openMunicipalityList();
      ASSERT_EQ(app.activeForm(), &municipalities);
      platform.clearRecords();
      steps();
    });
  }

  void pick(int row) {
    municipalities.StringGrid1.userSelect({0, row, 0, row});
    municipalities.Button1.click();
  }

  // Every sign of a load or a lookup under way is gone.
  void expectNothingUnderWay() const {
    EXPECT_FALSE(hourglassAnywhere());
    EXPECT_FALSE(level.Gauge1.visible());
    EXPECT_FALSE(level.Label3.visible());
    EXPECT_FALSE(municipalities.Table1.active());
  }
};

TEST_F(MunicipalityListTest, TheGridHoldsOneRowPerMunicipalityWhateverTheTotals) {
  struct Case {
    int totals, municipalities;
  };
  for (const Case& c : {Case{0, 5}, Case{1, 5}, Case{27, 5}, Case{27, 0}, Case{1, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.totals << " totals, " << c.municipalities << " municipalities");
    std::vector<SurveyRow> rows;
    std::vector<std::string> expected;
    for (int m = c.municipalities - 1; m >= 0; --m) {
      // Written in reverse: the grid comes in name order.
      const std::string name = "CIDADE " + std::string(1, static_cast<char>('A' + m));
      rows.push_back({"AC", std::to_string(120001 + m), name, {}});
      expected.insert(expected.begin(), name + "-AC");
    }
    for (int t = 0; t < c.totals; ++t)
      rows.push_back({"AC", std::to_string(110000 + t * 10000), "TOTAL " + std::to_string(t), {}});
    writeMunicipalTable(rows);
    if (expected.empty()) expected.push_back("");  // a grid keeps one row
    inLevelDialog([&] {
      openMunicipalityList();
      EXPECT_EQ(gridRows(), expected);
      EXPECT_EQ(level.Gauge1.maxValue(), c.totals + c.municipalities);
      EXPECT_TRUE(municipalities.visible());
      EXPECT_EQ(app.activeForm(), &municipalities);
      EXPECT_TRUE(messages().empty());
      expectNothingUnderWay();
      // With no municipality there is nothing to add, and no box says so.
      municipalities.Button1.click();
      EXPECT_EQ(municipalities.ListBox1.count(), c.municipalities == 0 ? 0 : 1);
      EXPECT_TRUE(messages().empty());
    });
  }
}

TEST_F(MunicipalityListTest, LoadingShowsTheGaugeAndHourglassWhileItRuns) {
  std::vector<SurveyRow> rows = {{"AC", "120000", "ACRE", {}}};
  for (int m = 1; m <= 120; ++m)
    rows.push_back({"AC", std::to_string(120000 + m), "LUGAR " + std::to_string(1000 + m), {}});
  writeMunicipalTable(rows);
  int progressSeen = 0;
  inLevelDialog([&] {
    level.Button3.click();
    level.Gauge1.observe([&](const kit::Control&, kit::Change change) {
      if (change != kit::Change::Progress || level.Gauge1.progress() == 0) return;
      ++progressSeen;
      EXPECT_TRUE(level.Gauge1.visible());
      EXPECT_TRUE(level.Label3.visible());
      for (kit::Cursor cursor :
           {level.cursor(), level.Button5.cursor(), program.fundo2.cursor(), program.fundo2.Panel1.cursor()}) {
        EXPECT_EQ(cursor, kit::Cursor::HourGlass);
      }
    });
    level.Button5.click();
    EXPECT_EQ(level.Gauge1.maxValue(), 121);
    EXPECT_EQ(program.NivelMunicipal, 1);
    expectNothingUnderWay();
    // The panel stays open until the dialog is active again.
    EXPECT_TRUE(level.Panel1.visible());
  });
  EXPECT_GT(progressSeen, 0);
  // Every 50 rows filled the gauge moves on by 50 modulo the record count, also at a total read
  // while the count stands at a multiple of 50 (ACRE, read first, at 0).
  std::vector<int> progress;
  for (const kit::ScriptedPlatform::Repaint& paint : platform.repaints()) {
    if (paint.control == "Gauge1") progress.push_back(paint.progress);
  }
  EXPECT_EQ(progress, (std::vector<int>{50, 100, 150 % 121}));
}

TEST_F(MunicipalityListTest, SearchSelectsTheFirstRowItBeginsAndScrollsItToTheTop) {
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    const kit::StringGrid& grid = municipalities.StringGrid1;
    const std::vector<std::string> rows = gridRows();
    auto rowOf = [&](const std::string& text) {
      return static_cast<int>(std::find(rows.begin(), rows.end(), text) - rows.begin());
    };
    struct Step {
      const char* typed;  // the whole text of the field after the step
      const char* landsOn;
    };
    // RORAIMA is a total: no row. Accents and case are ignored both ways.
    for (const Step& s : {Step{"r", "RIO BRANCO-AC"}, Step{"ri", "RIO BRANCO-AC"}, Step{"ro", "RORAINOPOLIS-RR"},
                          Step{"rox", "RORAINOPOLIS-RR"}, Step{"", "RORAINOPOLIS-RR"}, Step{"b", "BOA VISTA-AC"},
                          Step{"x", "XAPURI-AC"}, Step{"agua", "ÁGUA BOA-RR"}, Step{"sao jose-", "SÃO JOSÉ-AC"},
                          Step{"alto", "ALTO ALEGRE-RR"}, Step{"SÃO", "SÃO JOSÉ-AC"}, Step{"á", "ÁGUA BOA-RR"}}) {
      SCOPED_TRACE(s.typed);
      municipalities.Edit1.userSetText(line(s.typed));
      const int row = rowOf(line(s.landsOn));
      ASSERT_LT(row, static_cast<int>(rows.size()));
      EXPECT_EQ(grid.row(), row);
      EXPECT_EQ(grid.selection(), (kit::Selection{0, row, 0, row}));
      EXPECT_EQ(grid.topRow(), row);
    }
  });
}

TEST_F(MunicipalityListTest, AdditionRefusesDuplicatesAndCountsAgainstTheThirtyItems) {
  writeMunicipalTable(smallTable());
  const std::string riverAc = "RIO BRANCO-AC";
  struct Case {
    const char* name;
    int filled;              // pairs chosen before
    std::string chosenItem;  // and one more item line, if any
    bool selectedTwice;
    bool added;
    std::vector<const char*> messages;
  };
  const std::vector<Case> cases = {
      {"Plain", 0, "", false, true, {}},
      {"AlreadySelected", 0, "", true, true, {"Município já selecionado"}},
      {"SingleItemThere",
       0,
       request::municipalityItem("RIO BRANCO", "AC"),
       false,
       false,
       {"Município já selecionado em recuperação anterior"}},
      {"AllOfItsStateThere",
       0,
       request::allMunicipalitiesItem(kAcreStateLine),
       false,
       false,
       {"Município já selecionado em recuperação anterior"}},
      // The same name in another state is no duplicate, nor is the state total.
      {"OtherStateSameName", 0, request::municipalityItem("RIO BRANCO", "AM"), false, true, {}},
      {"StateTotalThere", 0, request::stateTotalItem(kAcreStateLine), false, true, {}},
      {"ReachesThirty", 29, "", false, true, {"Esta foi a última seleção possivel"}},
      {"BeyondThirty", 30, "", false, false, {kNoNewChoice}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level.ListBox1.clear();
    level.ListBox2.clear();
    inMunicipalityList([&] {
      fillLevel(c.filled);
      if (!c.chosenItem.empty()) {
        level.ListBox2.add(c.chosenItem);
        level.ListBox1.add("COD_ITEM=1");
      }
      addMunicipality("rio b");
      if (c.selectedTwice) addMunicipality("rio b");
      EXPECT_EQ(municipalities.ListBox1.items(),
                c.added ? std::vector<std::string>{riverAc} : std::vector<std::string>{});
      std::vector<std::string> expected;
      for (const char* m : c.messages) expected.push_back(line(m));
      EXPECT_EQ(messages(), expected);
      if (c.added && !c.selectedTwice) {
        EXPECT_EQ(municipalities.Edit1.text(), "");
      }
    });
  }
}

TEST_F(MunicipalityListTest, DoubleClickAddsAndRemovalTakesTheHighlightedRow) {
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    municipalities.Button3.click();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione o item para exclusão")});

    municipalities.StringGrid1.userSelect({0, 2, 0, 2});
    municipalities.StringGrid1.userDoubleClick();
    addMunicipality("x");
    addMunicipality("al");
    EXPECT_EQ(municipalities.ListBox1.items(),
              (std::vector<std::string>{"ALTO ALEGRE-RR", gridRows()[2], "XAPURI-AC"}));
    municipalities.ListBox1.userHighlight(1);
    municipalities.Button3.click();
    EXPECT_EQ(municipalities.ListBox1.items(), (std::vector<std::string>{"ALTO ALEGRE-RR", "XAPURI-AC"}));
    municipalities.Button4.click();
    EXPECT_EQ(municipalities.ListBox1.count(), 0);
  });
}

TEST_F(MunicipalityListTest, OkLooksEachNameUpAgainAndAddsOnlyItsOwnStatesMunicipality) {
  writeMunicipalTable(smallTable());
  chooseAcreTotal();
  inMunicipalityList([&] {
    municipalities.pressEnter();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione um município")});
    EXPECT_TRUE(municipalities.visible());

    addMunicipality("boa vista");  // the Acre one comes first
    addMunicipality("rio");        // Acre's municipality, beside Amazonas's total of that name
    addMunicipality("porto");      // a name with a "-" of its own
    municipalities.pressEnter();
    EXPECT_EQ(messages().size(), 1u);  // no name went missing
    EXPECT_FALSE(municipalities.visible());
    EXPECT_EQ(app.activeForm(), &level);
    EXPECT_FALSE(level.Panel1.visible());
    expectNothingUnderWay();
  });
  EXPECT_EQ(level.ListBox2.items(),
            (std::vector<std::string>{"TOTAL DA UF " + kAcreStateLine, request::municipalityItem("BOA VISTA", "AC"),
                                      request::municipalityItem("PORTO-ACRE", "AC"),
                                      request::municipalityItem("RIO BRANCO", "AC")}));
  EXPECT_EQ(level.ListBox1.items(),
            (std::vector<std::string>{"COD_ITEM=120000", "COD_ITEM=120090", "COD_ITEM=120080", "COD_ITEM=120040"}));
}

TEST_F(MunicipalityListTest, OkReportsANameTheTableNoLongerHoldsAndGoesOn) {
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    addMunicipality("x");
    addMunicipality("alto");
    std::vector<SurveyRow> changed = smallTable();
    std::erase_if(changed, [](const SurveyRow& r) { return r.name == "ALTO ALEGRE"; });
    writeMunicipalTable(changed);
    municipalities.BitBtn1.click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Dados inconsistentes, entre em contato com o ZEMA"});
    EXPECT_FALSE(municipalities.visible());
  });
  EXPECT_EQ(level.ListBox2.items(), std::vector<std::string>{request::municipalityItem("XAPURI", "AC")});
  EXPECT_EQ(level.ListBox1.items(), std::vector<std::string>{"COD_ITEM=120070"});
}

TEST_F(MunicipalityListTest, OkBeyondThirtySaysNothingAndStaysOpen) {
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    addMunicipality("x");
    fillLevel(30);
    municipalities.BitBtn1.click();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(municipalities.visible());
    EXPECT_FALSE(hourglassAnywhere());
  });
  EXPECT_EQ(level.ListBox2.count(), 30);
}

TEST_F(MunicipalityListTest, AnEngineErrorRestoresTheScreenKeepsTheListsAndTheNextTryWorks) {
  const std::filesystem::path file = tables / "QAV941.DBF";
  // The load: no table, then a damaged one (a record count far beyond the file).
  chooseAcreTotal();
  const auto items = level.ListBox2.items();
  for (const char* damage : {"missing", "damaged"}) {
    SCOPED_TRACE(damage);
    std::filesystem::remove(file);
    if (std::string(damage) == "damaged") {
      writeMunicipalTable(smallTable());
      std::string bytes = qav94::testing::readFile(file);
      bytes.replace(4, 4, std::string(4, '\xff'));
      qav94::testing::writeFile(file, bytes);
    }
    inLevelDialog([&] {
      openMunicipalityList();
      ASSERT_EQ(platform.messages().size(), 1u);
      EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Error);
      std::string text = platform.messages()[0].text;  // names the table, as asked for or as found
      std::transform(text.begin(), text.end(), text.begin(),
                     [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; });
      EXPECT_NE(text.find("qav941.dbf"), std::string::npos) << text;
      EXPECT_FALSE(municipalities.visible());
      expectNothingUnderWay();
      EXPECT_EQ(level.ListBox2.items(), items);
    });
    platform.clearRecords();
  }

  // The lookup of OK: the table goes away while the window is open.
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    addMunicipality("x");
    std::filesystem::remove(file);
    municipalities.BitBtn1.click();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Error);
    EXPECT_TRUE(municipalities.visible());
    expectNothingUnderWay();
    EXPECT_EQ(level.ListBox2.items(), items);

    writeMunicipalTable(smallTable());
    municipalities.BitBtn1.click();
    EXPECT_FALSE(municipalities.visible());
  });
  EXPECT_EQ(level.ListBox2.count(), 2);
  EXPECT_EQ(level.ListBox1.items().back(), "COD_ITEM=120070");
}

TEST_F(MunicipalityListTest, CancelLeavesTheWindowOpenBehindTheDialog) {
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    addMunicipality("x");
    municipalities.pressEscape();
    EXPECT_TRUE(municipalities.visible());
    EXPECT_EQ(municipalities.ListBox1.count(), 0);
    EXPECT_EQ(app.activeForm(), &level);
    EXPECT_FALSE(level.Panel1.visible());
    municipalities.BitBtn3.click();
    EXPECT_EQ(events().back(), "help " + startDirectory() + "\\QAV.HLP MUNICIPIO");
    // A new load brings it back with an empty selection.
    openMunicipalityList();
    EXPECT_EQ(app.activeForm(), &municipalities);
    municipalities.pressEscape();
  });
  EXPECT_EQ(level.ListBox2.count(), 0);
  // Closing the dialog takes it along.
  EXPECT_FALSE(municipalities.visible());
  EXPECT_EQ(app.activeForm(), &program.fundo2);
}

TEST_F(MunicipalityListTest, ReturningToTheWindowLosesThePendingSelection) {
  writeMunicipalTable(smallTable());
  inMunicipalityList([&] {
    addMunicipality("x");
    app.windowActivated(level);
    EXPECT_FALSE(level.Panel1.visible());
    app.windowActivated(municipalities);
    EXPECT_EQ(municipalities.ListBox1.count(), 0);
    EXPECT_EQ(municipalities.Edit1.text(), "");
  });
}

}  // namespace
}  // namespace qav94::program::test
