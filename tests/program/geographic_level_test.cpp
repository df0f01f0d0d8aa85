// The geographic level dialog: its level buttons and sub-choice panels, the nation-wide choices,
// removal, OK and the close box, and what its activation resets.

#include "geography_fixture.hpp"

namespace qav94::program::test {
namespace {

// Drives the geographic level dialog from the toolbar and checks its panels, messages, lists and
// the table choice it leaves in NivelMunicipal. The item list and the condition list are parallel:
// row n of one belongs to row n of the other, with room for thirty pairs. The steps run inside the
// dialog's modal loop, so checks made there see it open, and checks after inLevelDialog see what
// remains once it has closed. Several tests set a value to the opposite of the expected one first,
// so that the change can be seen.
const char* const kNoNewChoice = "Para escolher uma nova seleção. Apague uma já realizada";

class GeographicLevelTest : public GeographyTest {
 protected:
  // One disabled button is enough to make this false, so a false answer does not say that all
  // three are disabled.
  bool levelButtonsEnabled() const {
    return level.Button1.enabled() && level.Button2.enabled() && level.Button3.enabled();
  }

  // Joins the toolbar's notice with line breaks, the form in which the message box shows it. An
  // empty line inside the text gives two breaks in a row; the first line has to be non-empty,
  // since a break is added once the text has begun.
  std::string demonstrationNotice() const {
    std::string notice;
    for (const std::string& noticeLine : program.fundo2.Memo1.lines())
      notice += (notice.empty() ? "" : "\n") + noticeLine;
    return notice;
  }
};

TEST_F(GeographicLevelTest, LevelButtonsOpenTheirPanelOrRefuse) {
  struct Case {
    const char* name;
    int filled;              // pairs already chosen
    const char* nationWide;  // an item of a nation-wide kind already chosen, or none
    bool stateButton;        // Button2, else Button3
    bool opens;
    std::vector<const char*> messages;
  };
  // 29 and 30 pairs sit on either side of the limit. The two "já selecionado" texts differ in the
  // accent on their first letter, and the comparison is exact, so each button has to show its own.
  const std::vector<Case> cases = {
      {"StateOnEmpty", 0, nullptr, true, true, {}},
      {"MunicipalityOnEmpty", 0, nullptr, false, true, {}},
      {"StateWith29", 29, nullptr, true, true, {}},
      {"MunicipalityWith29", 29, nullptr, false, true, {}},
      {"StateWith30", 30, nullptr, true, false, {kNoNewChoice}},
      {"MunicipalityWith30", 30, nullptr, false, false, {kNoNewChoice}},
      {"AllStateTotalsThere", 0, "TOTAIS DE TODAS AS UFs", true, false, {"Item geográfico já selecionado"}},
      {"AllCountryMunicipalitiesThere",
       0,
       "TODOS OS MUNICÍPIOS DO BRASIL",
       false,
       false,
       {"Ítem geográfico já selecionado"}},
      // Each button looks only for its own nation-wide kind.
      {"StateButtonIgnoresCountryMunicipalities", 0, "TODOS OS MUNICÍPIOS DO BRASIL", true, true, {}},
      {"MunicipalityButtonIgnoresAllStateTotals", 0, "TOTAIS DE TODAS AS UFs", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one program, so the pairs of the case before have to go first.
    level.ListBox1.clear();
    level.ListBox2.clear();
    fillLevel(c.filled);
    if (c.nationWide != nullptr) {
      level.ListBox2.add(line(c.nationWide));
      // A condition goes in with the item to keep the two lists equally long; both nation-wide
      // kinds get the same one here.
      level.ListBox1.add("COD_ITEM>0");
    }
    // A copy, taken before the dialog opens, to show afterwards that neither opening a panel nor a
    // refusal changed the list.
    const auto items = level.ListBox2.items();
    // Drops the boxes recorded for earlier cases, as the check below compares the whole list of
    // messages.
    platform.clearRecords();
    inLevelDialog([&] {
      kit::Panel& panel = c.stateButton ? level.Panel2 : level.Panel1;
      kit::Panel& other = c.stateButton ? level.Panel1 : level.Panel2;
      (c.stateButton ? level.Button2 : level.Button3).click();
      EXPECT_EQ(panel.visible(), c.opens);
      EXPECT_FALSE(other.visible());
      EXPECT_EQ(levelButtonsEnabled(), !c.opens);
      std::vector<std::string> expected;
      for (const char* m : c.messages) expected.push_back(line(m));
      EXPECT_EQ(messages(), expected);
    });
    EXPECT_EQ(level.ListBox2.items(), items);
  }
}

TEST_F(GeographicLevelTest, NationWideChoicesShowTheNoticeAndAddNothing) {
  struct Case {
    const char* name;
    kit::Button& opener;  // the level button whose panel holds the choice, or the choice itself
    kit::Button& choice;
  };
  const std::vector<Case> cases = {
      {"Brasil", level.Button1, level.Button1},
      {"AllStates", level.Button2, level.Button11},
      {"AllCountryMunicipalities", level.Button3, level.Button9},
  };
  // One pair is there beforehand, so the counts of 1 below show that nothing was added and also
  // that nothing was lost.
  chooseAcreTotal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.clearRecords();
    inLevelDialog([&] {
      // "Brasil" has no panel, so opener and choice are the same button; comparing addresses keeps
      // it from being pressed twice.
      if (&c.opener != &c.choice) c.opener.click();
      c.choice.click();
      EXPECT_EQ(messages(), std::vector<std::string>{demonstrationNotice()});
      EXPECT_FALSE(level.Panel1.visible());
      EXPECT_FALSE(level.Panel2.visible());
      EXPECT_TRUE(levelButtonsEnabled());
    });
    EXPECT_EQ(level.ListBox2.count(), 1);
    EXPECT_EQ(level.ListBox1.count(), 1);
    EXPECT_EQ(program.NivelMunicipal, 0);
  }
  // Makes sure the notice has its text, since an empty notice would match an empty message in the
  // loop above.
  EXPECT_NE(demonstrationNotice().find("SOFTWARE DE DEMONSTRATIVO DA SAFRALIS DE 1994"), std::string::npos);
}

TEST_F(GeographicLevelTest, StateChoicesSetTheModeAndShowTheStateListOverTheDialog) {
  inLevelDialog([&] {
    // Set to the other mode first, so that the 0 below has to come from the choice.
    program.ModoUF = 1;
    openStateList(0);
    EXPECT_EQ(program.ModoUF, 0);
    EXPECT_TRUE(states.visible());
    EXPECT_EQ(app.activeForm(), &states);
    EXPECT_FALSE(level.Panel2.visible());
    EXPECT_EQ(program.NivelMunicipal, 0);  // state totals read the state table
    states.BitBtn2.click();
    EXPECT_EQ(app.activeForm(), &level);

    openStateList(1);
    EXPECT_EQ(program.ModoUF, 1);
    EXPECT_EQ(program.NivelMunicipal, 1);
    EXPECT_TRUE(states.visible());
    // The panel stays open until the dialog is active again.
    EXPECT_TRUE(level.Panel1.visible());
    states.closeByCloseBox();
    EXPECT_EQ(app.activeForm(), &level);
    EXPECT_FALSE(level.Panel1.visible());
    EXPECT_TRUE(levelButtonsEnabled());
  });
  // Choosing all municipalities keeps the municipal table even when nothing was added.
  EXPECT_EQ(level.ListBox2.count(), 0);
  EXPECT_EQ(program.NivelMunicipal, 1);
}

TEST_F(GeographicLevelTest, DeterminadaUfRefusesAFullListAndClosesItsPanel) {
  fillLevel(30);
  inLevelDialog([&] {
    // The panel cannot be opened on a full list; the choice itself is tried on one made by hand.
    level.Panel2.show();
    level.Button10.click();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Esta foi a última seleção possível")});
    EXPECT_FALSE(states.visible());
    EXPECT_FALSE(level.Panel2.visible());
    EXPECT_TRUE(levelButtonsEnabled());
  });
}

TEST_F(GeographicLevelTest, ActivationBeyondThirtyConditionsRefersToTheToolbar) {
  // One more than the limit. With exactly thirty, activation shows no message, as the test before
  // this one relies on.
  fillLevel(31);
  inLevelDialog([&] {
    EXPECT_EQ(messages(), std::vector<std::string>{line("Esta foi a última seleção possível")});
    EXPECT_EQ(app.activeForm(), &program.fundo2);
  });
}

TEST_F(GeographicLevelTest, ActivationPlacesTheDialog) {
  // Set before the dialog opens, since its place is worked out when it is activated.
  platform.setScreenSize(1024, 768);
  inLevelDialog([&] {
    // 381 / 2 gives 190 in whole numbers; the 643 and 416 are the dialog's own size.
    EXPECT_EQ(level.left(), (1024 - 643) / 2);
    // 412 / 2 gives 206, which is 30 below the exact centre of 176.
    EXPECT_EQ(level.top(), (768 - 416 + 60) / 2);
  });
}

TEST_F(GeographicLevelTest, RemovingItemsKeepsBothListsInStepAndResetsTheTableChoiceWhenEmpty) {
  fillLevel(3);
  program.NivelMunicipal = 1;
  inLevelDialog([&] {
    level.Button6.click();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione o item para exclusão")});
    EXPECT_EQ(level.ListBox2.count(), 3);

    level.ListBox2.userHighlight(1);
    // Row 1 has to leave both lists: LUGAR 1 from the items and its code 990002 from the
    // conditions.
    level.Button6.click();
    EXPECT_EQ(level.ListBox2.items(), (std::vector<std::string>{request::municipalityItem("LUGAR 0", "ZZ"),
                                                                request::municipalityItem("LUGAR 2", "ZZ")}));
    EXPECT_EQ(level.ListBox1.items(), (std::vector<std::string>{"COD_ITEM=990001", "COD_ITEM=990003"}));
    EXPECT_EQ(program.NivelMunicipal, 1);  // items remain: still the municipal table

    // Row 0 twice, because the first removal moves LUGAR 2 up into its place.
    level.ListBox2.userHighlight(0);
    level.Button6.click();
    level.ListBox2.userHighlight(0);
    level.Button6.click();
    EXPECT_EQ(level.ListBox1.count(), 0);
    EXPECT_EQ(program.NivelMunicipal, 0);

    fillLevel(2);
    // Removing the last item has just reset this, so it is set again to show that removing all of
    // them resets it too.
    program.NivelMunicipal = 1;
    level.Button7.click();
    EXPECT_EQ(level.ListBox2.count(), 0);
    EXPECT_EQ(level.ListBox1.count(), 0);
    EXPECT_EQ(program.NivelMunicipal, 0);
  });
}

TEST_F(GeographicLevelTest, OkNeedsAnItemThenEnablesResultAndSummary) {
  Tfundo2& toolbar = program.fundo2;
  // Disabled by hand, so that finding them enabled later can be put down to OK.
  toolbar.SpeedButton4.setEnabled(false);
  toolbar.SpeedButton5.setEnabled(false);
  inLevelDialog([&] {
    // Enter acts as OK, which refuses an empty list and leaves the dialog open; inLevelDialog then
    // ends it by the close box.
    level.pressEnter();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione primeiro o ítem geográfico")});
    EXPECT_TRUE(level.visible());
  });
  EXPECT_FALSE(toolbar.SpeedButton4.enabled());

  // The close box ends the dialog without its checks and enables nothing.
  chooseAcreTotal();
  inLevelDialog([&] { level.closeByCloseBox(); });
  EXPECT_FALSE(toolbar.SpeedButton4.enabled());
  EXPECT_FALSE(toolbar.SpeedButton5.enabled());
  EXPECT_EQ(level.ListBox2.count(), 1);

  // Drops what the earlier openings recorded, so the events below are those of this one
  // confirmation.
  platform.clearRecords();
  inLevelDialog([&] { level.BitBtn1.click(); });
  EXPECT_TRUE(toolbar.SpeedButton4.enabled());
  EXPECT_TRUE(toolbar.SpeedButton5.enabled());
  EXPECT_EQ(events(), (std::vector<std::string>{"modal FNIVEL", "hide FNIVEL"}));
  EXPECT_EQ(app.activeForm(), &toolbar);
}

TEST_F(GeographicLevelTest, HelpOpensAtItsTopic) {
  inLevelDialog([&] {
    level.BitBtn2.click();
    EXPECT_EQ(events().back(), "help " + startDirectory() + "\\QAV.HLP NIVEL");
  });
}

}  // namespace
}  // namespace qav94::program::test
