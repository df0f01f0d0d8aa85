// The criteria dialog driven as a user drives it: picking in the three stages, copying,
// confirming, removing, and what the toolbar and the query see of it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

using Steps = std::function<void(TFCRITERIO&)>;

// The value text of a number typed from the first position.
std::string value(const std::string& digits) { return digits + std::string(15 - digits.size(), ' '); }

// Columns 1-35 of a criterion variable line, which a display line shows.
std::string shown(const std::string& variable) { return variable + std::string(35 - variable.size(), ' '); }

// Drives the real dialog through its toolbar button. The steps run while it is shown, and
// expectations placed after open() see what remains once it has closed.
class CriteriaDialogTest : public ProgramTest {
 protected:
  // The same dialog object serves each opening in a test, so adopted criteria in ListBox1 and
  // ListBox4 carry over from one open() to the next unless something removes them.
  TFCRITERIO& dialog = program.FCRITERIO;

  // Acre, avocado and pineapple, the quantity and the planted area in that order: the picker
  // holds QT and AP of avocado, then QT and AP of pineapple.
  void SetUp() override {
    startAtToolbar();
    chooseAcreTotal();
    const auto& variables = program.FVARIA.ListBox1.items();
    program.FVARIA.ListBox2.setItems({variables[0], variables[1], variables[2], variables[5], variables[3]});
    chooseProducts({"401", "701"});
  }

  // Opens the dialog from the toolbar and runs steps inside it; the dialog stays as they leave it.
  void open(const Steps& steps) {
    // The script has to be registered before the click, because the click shows the dialog and the
    // script runs during that. The steps are captured by copy, so the stored script does not
    // depend on the caller's temporary.
    platform.onModal("FCRITERIO", [this, steps](kit::Form&) { steps(dialog); });
    program.fundo2.SpeedButton8.click();
  }
};

TEST_F(CriteriaDialogTest, ActivationRebuildsThePickerProductByProductAndResetsTheBuilder) {
  dialog.ListBox1.add("QT-ABACATE(2)  > 5");  // an adopted criterion survives the opening
  dialog.ListBox4.add("QT401 > 5");
  open([](TFCRITERIO& d) {
    // Each name here has 13 characters, and 38 blanks bring it to 51, so the code begins at offset
    // 51. The later substr(51) relies on that column.
    EXPECT_EQ(d.ListBox2.items(), (std::vector<std::string>{
                                      "QT-ABACATE(2)" + std::string(38, ' ') + "QT401",
                                      "AP-ABACATE(2)" + std::string(38, ' ') + "AP401",
                                      "QT-ABACAXI(1)" + std::string(38, ' ') + "QT701",
                                      "AP-ABACAXI(1)" + std::string(38, ' ') + "AP701",
                                  }));
    EXPECT_EQ(d.ListBox2.itemIndex(), 0);
    // The measure is followed by a dash and the product name padded to 34 columns: "ABACATE(2)"
    // has 10 characters, hence 24 blanks.
    EXPECT_EQ(d.Edit3.text(), "QUANTIDADE-ABACATE(2)" + std::string(24, ' '));
    EXPECT_EQ(d.Edit6.text(), "MIL FRUTOS, TONELADA, MIL CACLHOS");
    for (const kit::Button* button : {&d.Button8, &d.Button3, &d.Button4, &d.Button11}) {
      EXPECT_FALSE(button->enabled()) << button->name();
    }
    EXPECT_TRUE(d.Button2.focused());
    EXPECT_TRUE(d.Label2.visible());
    EXPECT_TRUE(d.Label9.visible());
    EXPECT_EQ(d.ListBox1.count(), 1);
    // Centred, 30 pixels low, on the scripted 640 x 480 screen.
    EXPECT_EQ(d.left(), -1);
    // The 62 is a centring offset of 32 plus the 30 pixels. The -1 on the left comes from a dialog
    // slightly wider than the screen.
    EXPECT_EQ(d.top(), 62);
  });

  // Without a confirmed choice all four measures are in effect, in their list order; a
  // half-built expression of the last opening is gone.
  program.FVARIA.ListBox2.clear();
  // Emptying the chosen variables is what brings in all four measures. The products are emptied as
  // well, so that 504 is the one product in the picker.
  program.Fprod.ListBox2.clear();
  chooseProducts({"504"});
  // Copies a variable and an operator and then leaves without adopting, which gives the next
  // opening something to discard.
  open([](TFCRITERIO& d) {
    d.Button2.click();
    d.Button3.click();
    d.Button2.click();
  });
  open([](TFCRITERIO& d) {
    std::vector<std::string> names;
    // Keeps the code at the end of the line, such as "AP504". A line shorter than 51 characters
    // would make substr throw.
    for (const std::string& line : d.ListBox2.items()) names.push_back(line.substr(51));
    EXPECT_EQ(names, (std::vector<std::string>{"AP504", "AC504", "QT504", "PR504"}));
    EXPECT_EQ(d.Edit1.text(), "");
    EXPECT_EQ(d.Edit4.text(), "");
    EXPECT_FALSE(d.Button4.enabled());
    EXPECT_EQ(d.EtapaCriterio, TFCRITERIO::Stage::Variable);
  });
  EXPECT_TRUE(messages().empty());
}

TEST_F(CriteriaDialogTest, EachStageShowsItsPickerAndTexts) {
  // One row per stage: the button that enters it, the name of the picker it shows, and the texts
  // expected around that picker.
  struct StageCase {
    const char* name;
    std::function<void(TFCRITERIO&)> enter;
    std::string picker;
    std::string instruction, copyCaption, descriptionCaption, description;
    bool unitShown;
  };
  // The rows run in this order within one opening, so each stage is entered from a different one
  // and the variable stage is reached by going back from the value. A text or picker left over
  // from the previous stage would show up.
  const std::vector<StageCase> cases{
      {"operator", [](TFCRITERIO& d) { d.Button3.click(); }, "ListBox5", "Escolha um Op. de Comp.",
       "Copia em Op.de Comp.", line("Descrição do Op.de comparação"), "IGUAL", false},
      {"value", [](TFCRITERIO& d) { d.Button4.click(); }, "MaskEdit1", "Digite o Valor", "Copia em Valor",
       line("Descrição "), line("Digite um número com até 15 digitos"), false},
      {"variable", [](TFCRITERIO& d) { d.Button8.click(); }, "ListBox2", line("Escolha uma Variável"),
       line("Copia em Variável"), line("Descrição da Variável"), "AREA PLANTADA-ABACAXI(1)" + std::string(24, ' '),
       true},
  };
  open([&](TFCRITERIO& d) {
    // Copying a variable and an operator makes every stage button usable.
    d.ListBox2.userHighlight(3);
    d.Button2.click();
    d.Button3.click();
    d.ListBox5.userHighlight(4);
    d.Button2.click();
    for (const StageCase& test : cases) {
      SCOPED_TRACE(test.name);
      test.enter(d);
      // The three pickers share one position, so exactly one may be visible at a time. The element
      // type is spelt out because pointers to different control classes give no common type to
      // deduce.
      for (const kit::Control* picker :
           std::initializer_list<const kit::Control*>{&d.ListBox2, &d.ListBox5, &d.MaskEdit1}) {
        EXPECT_EQ(picker->visible(), picker->name() == test.picker) << picker->name();
        EXPECT_EQ(picker->left(), 232);
        EXPECT_EQ(picker->top(), 62);
      }
      EXPECT_EQ(d.Label7.caption(), test.instruction);
      EXPECT_EQ(d.Button2.caption(), test.copyCaption);
      EXPECT_EQ(d.Label5.caption(), test.descriptionCaption);
      EXPECT_EQ(d.Edit3.text(), test.description);
      EXPECT_EQ(d.Label10.visible(), test.unitShown);
      EXPECT_EQ(d.Edit6.visible(), test.unitShown);
      // While a part is being chosen, Image2 is shown at the picker and Image3 is hidden. Copying
      // a variable or an operator swaps them.
      EXPECT_FALSE(d.Image3.visible());
      EXPECT_TRUE(d.Image2.visible());
      EXPECT_EQ(d.Image2.left(), 272);
      EXPECT_EQ(d.Image2.top(), 8);
    }
    EXPECT_EQ(d.Label10.caption(), line("Unidade de Medida da Variável"));
    // Entering the operator stage highlights "=" again; the value stage takes the focus.
    EXPECT_EQ(d.ListBox5.itemIndex(), 0);
    d.Button4.click();
    EXPECT_TRUE(d.MaskEdit1.focused());
    // Changing stage changes nothing of the expression.
    EXPECT_EQ(d.Edit1.text(), d.ListBox2.item(3));
    EXPECT_EQ(d.Edit4.text(), "<=");
  });
}

TEST_F(CriteriaDialogTest, DescriptionsNameTheMeasureTheProductAndTheOperator) {
  // With no variable confirmed the picker offers all four measures, so one product is enough to
  // cover each measure's name and unit.
  program.FVARIA.ListBox2.clear();
  program.Fprod.ListBox2.clear();
  chooseProducts({"305"});  // CAFÉ(EM CÔCO)(2): accents stay one column each
  // The blanks are counted after line() has made each accented letter one character: the name has
  // 16 columns and 18 more make the 34 of the product field. Counting the UTF-8 bytes would give
  // too few blanks.
  const std::string product = line("-CAFÉ(EM CÔCO)(2)") + std::string(18, ' ');
  open([&](TFCRITERIO& d) {
    const std::vector<std::pair<std::string, std::string>> variables{
        {"AREA PLANTADA" + product, "HECTARE"},
        {"AREA COLHIDA" + product, "HECTARE"},
        {"QUANTIDADE" + product, "MIL FRUTOS, TONELADA, MIL CACLHOS"},
        {line("PREÇO") + product, "MIL CRUZEIROS REAIS"},
    };
    for (int i = 0; i < 4; ++i) {
      d.ListBox2.userHighlight(i);
      EXPECT_EQ(d.Edit3.text(), variables[i].first);
      EXPECT_EQ(d.Edit6.text(), variables[i].second);
    }
    d.Button3.click();  // usable only after a copy: nothing happens
    EXPECT_EQ(d.EtapaCriterio, TFCRITERIO::Stage::Variable);
    d.Button2.click();
    d.Button3.click();
    const std::vector<std::string> operators{"IGUAL",          "MAIOR",          "MENOR",
                                             "MAIOR OU IGUAL", "MENOR OU IGUAL", "DIFERENTE"};
    // Entering the stage highlights operator 0, so counting down from 5 makes each highlight a
    // real change, including the last one back to "IGUAL".
    for (int i = 5; i >= 0; --i) {
      d.ListBox5.userHighlight(i);
      EXPECT_EQ(d.Edit3.text(), operators[i]);
    }
  });
}

TEST_F(CriteriaDialogTest, CopyingMovesThePointersAndOpensTheNextStage) {
  open([](TFCRITERIO& d) {
    d.ListBox2.userDoubleClick(2);  // the same as the copy button
    EXPECT_EQ(d.Edit1.text(), d.ListBox2.item(2));
    // Edit1 takes the whole picker line, while Edit5 takes the code alone, the name that the query
    // fragment uses.
    EXPECT_EQ(d.Edit5.text(), "QT701");
    EXPECT_TRUE(d.Image3.visible());
    EXPECT_EQ(d.Image3.left(), 8);
    EXPECT_EQ(d.Image3.top(), 116);
    EXPECT_FALSE(d.Image2.visible());
    EXPECT_TRUE(d.Button8.enabled());
    EXPECT_TRUE(d.Button3.enabled());
    EXPECT_FALSE(d.Button4.enabled());
    EXPECT_EQ(d.EtapaCriterio, TFCRITERIO::Stage::Variable);  // copying never changes the stage

    d.Button3.click();
    d.ListBox5.userDoubleClick(3);
    EXPECT_EQ(d.Edit4.text(), ">=");
    // The copy pointer follows the part just copied: 116 for the variable, 152 for the operator.
    // For the value it is Image2 that appears, at 550 and 180.
    EXPECT_EQ(d.Image3.top(), 152);
    EXPECT_TRUE(d.Image3.visible());
    EXPECT_TRUE(d.Button4.enabled());
    EXPECT_FALSE(d.Button11.enabled());

    d.Button4.click();
    // The refused copy leaves the stage usable, and its message is the only one expected at the
    // end of the test.
    d.Button2.click();  // nothing typed
    // Typing at position 2 leaves two blanks before the 7 and twelve after it. The copy keeps all
    // 15 positions and trims nothing.
    d.MaskEdit1.userSelect(2);
    d.MaskEdit1.userType('7');
    d.MaskEdit1.userDoubleClick();
    EXPECT_EQ(d.Edit2.text(), "  7            ");
    EXPECT_TRUE(d.Image2.visible());
    EXPECT_EQ(d.Image2.left(), 550);
    EXPECT_EQ(d.Image2.top(), 180);
    EXPECT_FALSE(d.Image3.visible());
    EXPECT_TRUE(d.Button11.enabled());

    // Going back and copying again keeps the latest copy of each part.
    d.Button8.click();
    // A second copy replaces the variable alone. The operator and the value copied earlier stay,
    // so a user can correct one part without redoing the others.
    d.ListBox2.userHighlight(1);
    d.Button2.click();
    EXPECT_EQ(d.Edit1.text(), d.ListBox2.item(1));
    EXPECT_EQ(d.Edit4.text(), ">=");
    EXPECT_EQ(d.Edit2.text(), "  7            ");
  });
  EXPECT_EQ(messages(), (std::vector<std::string>{"Digite um valor"}));
}

TEST_F(CriteriaDialogTest, CopyingFromAnEmptyVariablePickerDoesNothing) {
  // The toolbar refuses the dialog without a product; opened anyway, it says so once and its
  // copy button has nothing to copy.
  program.Fprod.ListBox2.clear();
  program.fundo2.SpeedButton8.click();
  EXPECT_EQ(messages(), (std::vector<std::string>{"Selecione primerio, um produto"}));
  platform.clearRecords();
  platform.onModal("FCRITERIO", [](kit::Form& form) {
    auto& d = static_cast<TFCRITERIO&>(form);
    d.Button2.click();
    EXPECT_EQ(d.Edit1.text(), "");
    EXPECT_EQ(d.Edit5.text(), "");
    EXPECT_FALSE(d.Button3.enabled());
    EXPECT_FALSE(d.Image3.visible());
    EXPECT_TRUE(d.ListBox2.items().empty());
  });
  // Showing the dialog directly goes round the toolbar's own check. The two messages differ in
  // wording, so each expectation tells which of the two checks spoke.
  dialog.ShowModal();
  EXPECT_EQ(messages(), (std::vector<std::string>{"Escolha primeiro um produto"}));
}

TEST_F(CriteriaDialogTest, TheValueIsCopiedOnlyAsOneNumber) {
  // The value text goes into the query as it stands, so digits split by a blank would make two
  // numbers there; a number anywhere in the field is one.
  struct Case {
    const char* name;
    int position;        // where typing starts
    std::string keys;    // ' ' steps over a position without typing
    std::string copied;  // "" when refused
    std::vector<std::string> messages;
  };
  // Two examples of the expected text: "42" typed from position 3 gives three blanks, the digits
  // and ten blanks; "99" typed from position 13 fills the last two of the 15 places. In the split
  // rows a blank lies between digits, so nothing is copied.
  const std::vector<Case> cases{
      {"nothing typed", 0, "", "", {"Digite um valor"}},
      {"from the start", 0, "1000", value("1000"), {}},
      {"after blanks", 3, "42", "   42          ", {}},
      {"at the end", 13, "99", std::string(13, ' ') + "99", {}},
      {"split by a blank", 0, "1 2", "", {line("Digite o valor sem espaços entre os dígitos")}},
      {"split late", 4, "12  3", "", {line("Digite o valor sem espaços entre os dígitos")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.clearRecords();
    open([&c](TFCRITERIO& d) {
      // A variable and an operator must be copied first, since the button of the value stage stays
      // disabled until both are there.
      d.ListBox2.userDoubleClick(0);
      d.Button3.click();
      d.ListBox5.userDoubleClick(1);
      d.Button4.click();
      // The old digits have to go before typing, or a case would be judged on a mixture of its own
      // keys and those of the case before.
      d.MaskEdit1.userSelect(0, 15);  // the field keeps the last case's digits
      d.MaskEdit1.userDelete();
      d.MaskEdit1.userSelect(c.position);
      for (char key : c.keys) {
        if (key == ' ') {
          // Moving the caret one place without typing leaves a blank behind, so the keys "1 2" put
          // digits at positions 0 and 2.
          d.MaskEdit1.userSelect(d.MaskEdit1.selStart() + 1);
        } else {
          d.MaskEdit1.userType(key);
        }
      }
      d.Button2.click();
      EXPECT_EQ(d.Edit2.text(), c.copied);
      // The confirm button follows the copy: it is enabled when a value was accepted and stays
      // disabled after a refusal.
      EXPECT_EQ(d.Button11.enabled(), !c.copied.empty());
      d.BitBtn2.click();
    });
    EXPECT_EQ(messages(), c.messages);
  }
}

// One scenario: the steps run inside the dialog, then the lines expected in ListBox1, the
// fragments expected in ListBox4, and the messages shown.
struct CriteriaCase {
  const char* name;
  Steps steps;
  std::vector<std::string> display, fragments, messages;
};

TEST_F(CriteriaDialogTest, AdoptingAndRemovingKeepBothListsInStep) {
  const std::string qtAvocado = shown("QT-ABACATE(2)"), apAvocado = shown("AP-ABACATE(2)"),
                    qtPineapple = shown("QT-ABACAXI(1)"), apPineapple = shown("AP-ABACAXI(1)");
  // Gives the removal cases a common start: QT401 > 1000, AP401 >= 10 and QT701 <> 7. The
  // arguments are the line in the variable picker, the line in the operator list and the digits
  // typed.
  const auto three = [](TFCRITERIO& d) {
    adoptCriterion(d, 0, 1, "1000");
    adoptCriterion(d, 1, 3, "10");
    adoptCriterion(d, 2, 5, "7");
  };
  // Builds steps that highlight one line and press the remove button. The index is captured by
  // value because the returned function outlives this call.
  const auto removeAt = [](int index) {
    return [index](TFCRITERIO& d) {
      d.ListBox1.userHighlight(index);
      d.Button5.click();
    };
  };
  const std::vector<CriteriaCase> cases{
      {"the first has no prefix, the later ones AND",
       [](TFCRITERIO& d) {
         adoptCriterion(d, 1, 1, "1000");
         adoptCriterion(d, 3, 3, "10");
       },
       {apAvocado + " > " + value("1000"), "AND " + apPineapple + " >= " + value("10")},
       {"AP401 > " + value("1000"), "AND AP701 >= " + value("10")},
       {}},
      {"the fourth is the last, a fifth is refused",
       [&](TFCRITERIO& d) {
         // The fourth criterion is adopted and brings the first message. The fifth brings the
         // second message and leaves both lists at four lines.
         three(d);
         adoptCriterion(d, 3, 0, "1");
         adoptCriterion(d, 0, 0, "2");
       },
       {qtAvocado + " > " + value("1000"), "AND " + apAvocado + " >= " + value("10"),
        "AND " + qtPineapple + " <> " + value("7"), "AND " + apPineapple + " = " + value("1")},
       {"QT401 > " + value("1000"), "AND AP401 >= " + value("10"), "AND QT701 <> " + value("7"),
        "AND AP701 = " + value("1")},
       {line("Esta foi a última seleção de critério possivel"),
        line("Para escolher novo critério, apague um já selecionado")}},
      {"removing the first: the new first keeps a blank for its AND",
       [&](TFCRITERIO& d) {
         // The removed line was the only one without a prefix. Its successor loses the letters of
         // "AND" but keeps the blank after them, so "AND AP401" becomes " AP401" in the fragments,
         // and the display line changes likewise.
         three(d);
         removeAt(0)(d);
       },
       {" " + apAvocado + " >= " + value("10"), "AND " + qtPineapple + " <> " + value("7")},
       {" AP401 >= " + value("10"), "AND QT701 <> " + value("7")},
       {}},
      {"removing the second: the third keeps its AND",
       [&](TFCRITERIO& d) {
         three(d);
         removeAt(1)(d);
       },
       {qtAvocado + " > " + value("1000"), "AND " + qtPineapple + " <> " + value("7")},
       {"QT401 > " + value("1000"), "AND QT701 <> " + value("7")},
       {}},
      {"removing with nothing highlighted",
       [&](TFCRITERIO& d) {
         three(d);
         // Removing has two refusals: here the list has lines but none is highlighted, while the
         // next case has no lines at all and gets another message.
         d.ListBox1.setItemIndex(-1);
         d.Button5.click();
       },
       {qtAvocado + " > " + value("1000"), "AND " + apAvocado + " >= " + value("10"),
        "AND " + qtPineapple + " <> " + value("7")},
       {"QT401 > " + value("1000"), "AND AP401 >= " + value("10"), "AND QT701 <> " + value("7")},
       {line("Selecione o item para exclusão")}},
      {"removing from an empty list",
       [](TFCRITERIO& d) { d.Button5.click(); },
       {},
       {},
       {line("Não houve seleção de critério")}},
      {"removing all, then adopting anew",
       [&](TFCRITERIO& d) {
         // After all criteria are removed, the next one counts as the first again and gets no
         // "AND".
         three(d);
         d.Button6.click();
         adoptCriterion(d, 3, 2, "5");
       },
       {apPineapple + " < " + value("5")},
       {"AP701 < " + value("5")},
       {}},
      {"a value typed with gaps keeps them",
       [](TFCRITERIO& d) {
         d.Button2.click();
         d.Button3.click();
         d.Button2.click();
         d.Button4.click();
         d.MaskEdit1.userSelect(3);
         d.MaskEdit1.userType('9');
         d.Button2.click();
         d.Button11.click();
       },
       {qtAvocado + " = " + "   9           "},
       {"QT401 = " + std::string("   9           ")},
       {}},
  };
  for (const CriteriaCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Both lists are emptied by hand because the dialog keeps its criteria between openings, and a
    // case would otherwise start with those of the previous one.
    dialog.ListBox1.clear();
    dialog.ListBox4.clear();
    platform.clearRecords();
    open(test.steps);
    EXPECT_EQ(dialog.ListBox1.items(), test.display);
    EXPECT_EQ(dialog.ListBox4.items(), test.fragments);
    EXPECT_EQ(messages(), test.messages);
    // The two labels belong to the criteria list: they show while it has a line and hide when it
    // is empty.
    EXPECT_EQ(dialog.Label2.visible(), !test.display.empty());
    EXPECT_EQ(dialog.Label9.visible(), !test.display.empty());
  }
}

TEST_F(CriteriaDialogTest, ConfirmAndRemovalsLeaveTheBuilderAtTheStart) {
  open([](TFCRITERIO& d) {
    adoptCriterion(d, 3, 1, "1000");
    adoptCriterion(d, 2, 1, "20");
    for (const kit::Button* button : {&d.Button8, &d.Button3, &d.Button4, &d.Button11}) {
      EXPECT_FALSE(button->enabled()) << button->name();
    }
    EXPECT_EQ(d.Edit1.text(), "");
    EXPECT_EQ(d.Edit4.text(), "");
    EXPECT_EQ(d.Edit2.text(), "");
    // The cleared value field reads as 15 blanks and not as an empty string, unlike Edit2, which
    // holds the copied value.
    EXPECT_EQ(d.MaskEdit1.text(), value(""));
    EXPECT_EQ(d.ListBox2.itemIndex(), 0);
    EXPECT_EQ(d.EtapaCriterio, TFCRITERIO::Stage::Variable);
    EXPECT_TRUE(d.ListBox2.visible());
    EXPECT_TRUE(d.Button2.focused());

    // Removing the first of two highlights the new first; removing the last hides "AND".
    d.ListBox1.userHighlight(0);
    d.Button5.click();
    EXPECT_EQ(d.ListBox1.itemIndex(), 0);
    EXPECT_TRUE(d.Label9.visible());
    d.Button5.click();
    EXPECT_FALSE(d.Label2.visible());
    EXPECT_FALSE(d.Label9.visible());

    adoptCriterion(d, 0, 0, "3");
    adoptCriterion(d, 1, 0, "4");
    d.ListBox1.userHighlight(1);
    d.Button5.click();
    EXPECT_EQ(d.ListBox1.itemIndex(), 0);

    d.Button8.click();
    d.Button2.click();
    d.Button4.click();
    d.MaskEdit1.userType('8');
    // Removing all also resets the expression under construction: the variable just copied and its
    // code disappear along with both lists.
    d.Button6.click();
    EXPECT_TRUE(d.ListBox1.items().empty());
    EXPECT_TRUE(d.ListBox4.items().empty());
    EXPECT_EQ(d.Edit1.text(), "");
    EXPECT_EQ(d.Edit5.text(), "");
    EXPECT_EQ(d.MaskEdit1.text(), value(""));
    EXPECT_FALSE(d.Button3.enabled());
    EXPECT_TRUE(d.ListBox2.visible());
    EXPECT_TRUE(d.Button2.focused());
  });
}

TEST_F(CriteriaDialogTest, OkKeepsTheCriteriaForTheQueryCancelDropsThem) {
  // Both buttons are disabled by hand so that their being enabled after "OK" is visibly the
  // dialog's doing.
  program.fundo2.SpeedButton4.setEnabled(false);
  program.fundo2.SpeedButton5.setEnabled(false);
  open([](TFCRITERIO& d) {
    adoptCriterion(d, 2, 1, "1000");
    adoptCriterion(d, 3, 3, "10");
    d.BitBtn3.click();
    d.BitBtn1.click();
  });
  EXPECT_TRUE(program.fundo2.SpeedButton4.enabled());
  EXPECT_TRUE(program.fundo2.SpeedButton5.enabled());
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(dialog.ListBox4.items(),
            (std::vector<std::string>{"QT701 > " + value("1000"), "AND AP701 >= " + value("10")}));
  const std::vector<std::string> events = platform.events();
  // The help call is searched for among the events and not compared with the whole list, since
  // other events may be recorded around it.
  EXPECT_NE(std::find(events.begin(), events.end(), "help " + startDirectory() + "\\QAV.HLP CRITERIO"), events.end());

  // The summary holds the criteria; "CANCELA" empties its copy along with both lists.
  platform.onModal("FROTEIRO", [this](kit::Form&) { program.FROTEIRO.BitBtn1.click(); });
  program.fundo2.SpeedButton5.click();
  // Checked with ASSERT because the later expectation of an empty list would mean nothing had the
  // summary never received the two criteria.
  ASSERT_EQ(program.FROTEIRO.ListBox3.count(), 2);
  open([](TFCRITERIO& d) {
    d.Button4.click();
    d.MaskEdit1.userType('5');
    d.Button2.click();
    // The criteria were confirmed in an earlier opening, so this shows that cancelling drops them
    // as well and does not merely undo the current opening.
    d.BitBtn2.click();
  });
  EXPECT_FALSE(dialog.visible());
  EXPECT_TRUE(program.FROTEIRO.ListBox3.items().empty());
  EXPECT_TRUE(dialog.ListBox1.items().empty());
  EXPECT_TRUE(dialog.ListBox4.items().empty());
  EXPECT_EQ(dialog.Edit2.text(), "");
  open([](TFCRITERIO& d) { EXPECT_FALSE(d.Label9.visible()); });
}

TEST_F(CriteriaDialogTest, EnterAndEscapeCloseTheDialogAsOkAndCancela) {
  open([](TFCRITERIO& d) {
    adoptCriterion(d, 0, 0, "1");
    // With the focus on the list and not on a button, Enter has to reach "OK" through the dialog
    // itself.
    d.ListBox1.setFocus();
    d.pressEnter();
  });
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(dialog.ListBox1.count(), 1);
  // Escape acts on the criterion kept by the Enter above, so the count goes from 1 to 0, the same
  // result as "CANCELA".
  open([](TFCRITERIO& d) { d.pressEscape(); });
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(dialog.ListBox1.count(), 0);
}

}  // namespace
}  // namespace qav94::program::test
