// The state list: its search, additions with their duplicate and limit tests, removals, and OK
// in both modes (state totals; all municipalities, which drops the state's single municipalities).

#include "geography_fixture.hpp"

namespace qav94::program::test {
namespace {

// The refusal when the level dialog already holds thirty items, given both on adding a state and
// on OK for totals.
const char* const kNoNewChoice = "Para escolher uma nova seleção. Apague uma já realizada";

class StateListTest : public GeographyTest {
 protected:
  // The state list open over the dialog in a mode, with steps run there.
  void inStateList(int mode, const std::function<void()>& steps) {
    inLevelDialog([&] {
      openStateList(mode);
      // A failed ASSERT leaves only this lambda: the steps are skipped, while the test goes on
      // after inStateList with the failure recorded.
      ASSERT_EQ(app.activeForm(), &states);
      platform.clearRecords();
      steps();
    });
  }

  void clickAcre() {
    // Button1 adds the highlighted line, and an addition can leave none highlighted, so the
    // highlight is set anew before each click.
    states.ListBox1.userHighlight(0);
    states.Button1.click();
  }
};

TEST_F(StateListTest, SearchHighlightsTheFirstStateTheTextBegins) {
  inStateList(0, [&] {
    EXPECT_EQ(states.ListBox1.itemIndex(), 0);  // activation highlights the first state
    type(states.Edit1, "x");
    EXPECT_EQ(states.ListBox1.itemIndex(), 0);  // no state begins so: the highlight stays
    states.Edit1.userSetText("");
    EXPECT_EQ(states.ListBox1.itemIndex(), -1);
    EXPECT_EQ(states.ListBox1.topIndex(), 0);
    type(states.Edit1, "a");
    EXPECT_EQ(states.ListBox1.itemIndex(), 0);
    type(states.Edit1, "c");
    EXPECT_EQ(states.ListBox1.itemIndex(), 0);
    for (const char* typed : {"ác", "ÁCRE", "acrê  "}) {  // accents and case ignored, blanks compared
      SCOPED_TRACE(typed);
      // Emptying the text first takes the highlight back to -1; without that, a 0 could be the one
      // left by the previous search.
      states.Edit1.userSetText("");
      states.Edit1.userSetText(line(typed));
      EXPECT_EQ(states.ListBox1.itemIndex(), 0);
    }
    states.Edit1.userSetText("");
    states.Edit1.userSetText(line("acres"));
    // The line has a blank where the text has its s, so nothing matches, and the highlight stays
    // at the -1 that emptying the text left.
    EXPECT_EQ(states.ListBox1.itemIndex(), -1);
    EXPECT_TRUE(messages().empty());
  });
}

TEST_F(StateListTest, AddingTwiceAfterATypedSearchAddsNothingAndShowsNoBox) {
  inStateList(0, [&] {
    type(states.Edit1, "ac");
    states.Button1.click();
    EXPECT_EQ(states.ListBox2.items(), std::vector<std::string>{kAcreStateLine});
    EXPECT_EQ(states.Edit1.text(), "");
    EXPECT_EQ(states.ListBox1.itemIndex(), -1);
    // The addition emptied the search and took the highlight away, so this click has no line to
    // add and passes in silence.
    states.Button1.click();
    EXPECT_EQ(states.ListBox2.count(), 1);
    EXPECT_TRUE(messages().empty());
    // Picked by a click, the state is there already.
    clickAcre();
    EXPECT_EQ(messages(), std::vector<std::string>{line("UF já selecionada")});
    EXPECT_EQ(states.ListBox2.count(), 1);
  });
}

TEST_F(StateListTest, AdditionIsRefusedForAStateChosenInTheSameModeOnly) {
  struct Case {
    const char* name;
    int mode;
    bool totalThere;  // else the all-municipalities item
    bool refused;
  };
  // A state is refused only against an item of the kind the mode would add: in mode 0 a total
  // blocks a total, but the all-municipalities item does not, and in mode 1 the reverse.
  const std::vector<Case> cases = {
      {"TotalsModeTotalThere", 0, true, true},
      {"TotalsModeAllThere", 0, false, false},
      {"MunicipalitiesModeAllThere", 1, false, true},
      {"MunicipalitiesModeTotalThere", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level.ListBox1.clear();
    level.ListBox2.clear();
    level.ListBox2.add(c.totalThere ? request::stateTotalItem(kAcreStateLine)
                                    : request::allMunicipalitiesItem(kAcreStateLine));
    level.ListBox1.add(c.totalThere ? request::stateTotalCondition(kAcreStateLine)
                                    : request::allMunicipalitiesCondition(kAcreStateLine));
    inStateList(c.mode, [&] {
      states.ListBox1.userDoubleClick(0);
      EXPECT_EQ(states.ListBox2.count(), c.refused ? 0 : 1);
      EXPECT_EQ(messages(), c.refused ? std::vector<std::string>{line("UF já selecionada em recuperação anterior")}
                                      : std::vector<std::string>{});
    });
  }
}

TEST_F(StateListTest, AdditionCountsAgainstTheThirtyItems) {
  struct Case {
    int filled;
    bool added;
    std::vector<const char*> messages;
  };
  // The new state counts on top of the items present: 28 + 1 = 29 passes in silence, 29 + 1 = 30
  // is added with the notice that it was the last, and at 30 nothing is added.
  const std::vector<Case> cases = {
      {28, true, {}},
      {29, true, {"Esta foi a última seleção possível"}},
      {30, false, {kNoNewChoice}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filled);
    level.ListBox1.clear();
    level.ListBox2.clear();
    inStateList(0, [&] {
      fillLevel(c.filled);  // after opening: a full list opens no panel
      clickAcre();
      EXPECT_EQ(states.ListBox2.count(), c.added ? 1 : 0);
      std::vector<std::string> expected;
      for (const char* m : c.messages) expected.push_back(line(m));
      EXPECT_EQ(messages(), expected);
    });
  }
}

TEST_F(StateListTest, RemovalAndTheCountOfAdditions) {
  inStateList(0, [&] {
    states.Button3.click();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione o item para exclusão")});

    clickAcre();
    EXPECT_EQ(program.ContaUF, 1);
    states.ListBox2.userHighlight(0);
    type(states.Edit1, "a");
    states.Button3.click();
    EXPECT_EQ(states.ListBox2.count(), 0);
    EXPECT_EQ(program.ContaUF, -1);  // the highlight the removal left: none
    EXPECT_EQ(states.Edit1.text(), "");

    clickAcre();
    // Additions count up from the -1 above, -1 + 1 = 0, although the list holds one state: ContaUF
    // is not the length of the selection. Emptying the list with Button4 leaves it unchanged.
    EXPECT_EQ(program.ContaUF, 0);
    states.Button4.click();
    EXPECT_EQ(states.ListBox2.count(), 0);
    EXPECT_EQ(program.ContaUF, 0);
  });
  // ContaUF outlives the window; the selected list does not.
  inStateList(0, [&] {
    clickAcre();
    EXPECT_EQ(program.ContaUF, 1);
  });
  inStateList(0, [&] { EXPECT_EQ(states.ListBox2.count(), 0); });
}

TEST_F(StateListTest, OkForStateTotals) {
  inStateList(0, [&] {
    states.pressEnter();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione uma Unidade da Federação")});
    EXPECT_TRUE(states.visible());

    clickAcre();
    states.pressEnter();
    EXPECT_FALSE(states.visible());
    EXPECT_EQ(app.activeForm(), &level);
  });
  EXPECT_EQ(level.ListBox2.items(), std::vector<std::string>{"TOTAL DA UF " + kAcreStateLine});
  EXPECT_EQ(level.ListBox1.items(), std::vector<std::string>{"COD_ITEM=120000"});
  EXPECT_EQ(program.NivelMunicipal, 0);
}

TEST_F(StateListTest, OkForStateTotalsSkipsAStateThatCameInMeanwhileAndRefusesBeyondThirty) {
  inStateList(0, [&] {
    clickAcre();
    // The total arrives after the state passed the test made on adding, so only OK's own test can
    // find it. OK then skips the state, names it in the message and still closes.
    chooseAcreTotal();  // the same total, there before OK
    states.BitBtn1.click();
    EXPECT_EQ(messages(),
              std::vector<std::string>{line("UF já selecionada em recuperação anterior ACRE                ")});
    EXPECT_FALSE(states.visible());
  });
  EXPECT_EQ(level.ListBox2.count(), 1);

  level.ListBox1.clear();
  level.ListBox2.clear();
  inStateList(0, [&] {
    clickAcre();
    // Filled after the addition for the same reason: OK has to find the lack of room itself. It
    // then keeps the window open and the selection in it.
    fillLevel(30);
    states.BitBtn1.click();
    EXPECT_EQ(messages(), std::vector<std::string>{line(kNoNewChoice)});
    EXPECT_TRUE(states.visible());
    EXPECT_EQ(states.ListBox2.count(), 1);  // the selection stays
  });
  EXPECT_EQ(level.ListBox2.count(), 30);
}

TEST_F(StateListTest, OkForAllMunicipalitiesDropsTheStatesSingleMunicipalitiesAndKeepsItsTotal) {
  chooseAcreTotal();
  // Acre's municipalities stand on both sides of one from another state, at indices 1 and 3 with
  // PORTO VELHO at 2, so the removal must keep its place as lines move up and take the same lines
  // from both lists.
  level.ListBox2.add(request::municipalityItem(line("FEIJÓ"), "AC"));
  level.ListBox1.add(request::municipalityCondition("120030"));
  level.ListBox2.add(request::municipalityItem("PORTO VELHO", "RO"));
  level.ListBox1.add(request::municipalityCondition("110020"));
  level.ListBox2.add(request::municipalityItem("XAPURI", "AC"));
  level.ListBox1.add(request::municipalityCondition("120070"));
  inStateList(1, [&] {
    EXPECT_EQ(states.Label3.caption(), line("SELECIONE A(S) UF(S), PARA POSTERIOR ESCOLHA DE MUNICÍPIOS"));
    clickAcre();
    states.BitBtn1.click();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(states.visible());
  });
  EXPECT_EQ(level.ListBox2.items(),
            (std::vector<std::string>{"TOTAL DA UF " + kAcreStateLine, request::municipalityItem("PORTO VELHO", "RO"),
                                      line("TODOS OS MUNICÍPIOS DA UF ") + kAcreStateLine}));
  // Both bounds are exclusive: 120030 falls within them, 120000 does not, so the state's total can
  // stay beside this condition without being selected by it too.
  EXPECT_EQ(level.ListBox1.items(),
            (std::vector<std::string>{"COD_ITEM=120000", "COD_ITEM=110020",
                                      "COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \""}));
  // The heading stays for the state-total choice.
  inStateList(0, [&] {
    EXPECT_EQ(states.Label3.caption(), line("SELECIONE A(S) UF(S), PARA POSTERIOR ESCOLHA DE MUNICÍPIOS"));
  });
}

TEST_F(StateListTest, OkForAllMunicipalitiesBeyondThirtyTellsTheFreePlacesAndEmptiesTheSelection) {
  struct Case {
    int filledAfterAdding;
    const char* freePlaces;
  };
  // With 30 items there, 30 + 1 exceeds the limit: 30 - 30 = 0 places are reported, the selection
  // is emptied and the window stays. With 29, 29 + 1 = 30 fits and OK closes it.
  for (const Case& c : {Case{30, "0"}, Case{29, "1"}}) {
    SCOPED_TRACE(c.filledAfterAdding);
    level.ListBox1.clear();
    level.ListBox2.clear();
    inStateList(1, [&] {
      clickAcre();
      fillLevel(c.filledAfterAdding);
      states.BitBtn1.click();
      if (c.filledAfterAdding < 30) {
        EXPECT_FALSE(states.visible());
        return;
      }
      EXPECT_EQ(messages(), std::vector<std::string>{line("Estourou o limite de seleções dos grupos de items "
                                                          "geográficos. Voce ainda pode selecionar") +
                                                     c.freePlaces});
      EXPECT_EQ(states.ListBox2.count(), 0);
      EXPECT_TRUE(states.visible());
    });
  }
  // The lists are those of the last case: its 29 items and the one OK added.
  EXPECT_EQ(level.ListBox2.count(), 30);
}

TEST_F(StateListTest, OkForAllMunicipalitiesOfAStateChosenMeanwhile) {
  inStateList(1, [&] {
    clickAcre();
    level.ListBox2.add(request::allMunicipalitiesItem(kAcreStateLine));
    level.ListBox1.add(request::allMunicipalitiesCondition(kAcreStateLine));
    states.BitBtn1.click();
    EXPECT_EQ(messages(),
              std::vector<std::string>{line("UF já selecionada em recuperação anterior  ACRE                ")});
  });
  EXPECT_EQ(level.ListBox2.count(), 1);
  EXPECT_EQ(level.ListBox1.count(), 1);
}

TEST_F(StateListTest, CancelAndHelp) {
  inStateList(0, [&] {
    clickAcre();
    states.BitBtn3.click();
    EXPECT_EQ(events().back(), "help " + startDirectory() + "\\QAV.HLP UNIDADE");
    // Escape closes without OK, so the state selected above does not reach the level dialog.
    states.pressEscape();
    EXPECT_FALSE(states.visible());
    EXPECT_EQ(app.activeForm(), &level);
  });
  EXPECT_EQ(level.ListBox2.count(), 0);
}

}  // namespace
}  // namespace qav94::program::test
