// The clear-all button: refused without a geographic item, leaving everything as it was;
// otherwise it empties every list it names and keeps the others.

#include <map>

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

// Copies the items of each list box on the program's forms before the clear-all click and compares
// them afterwards, so a list that changes without being named in the test makes it fail. A test
// brings the program to its toolbar, fills lists and fields directly, clicks SpeedButton12 and
// then compares. The flag of fillEverything decides between the two outcomes: without the
// geographic lines the click is refused, with them it clears.
class ClearAllTest : public ProgramTest {
 protected:
  // Every list of the request and of the summary, by owner and name.
  std::map<std::string, const kit::ListBox*> lists() const {
    std::map<std::string, const kit::ListBox*> all;
    for (const kit::Form* form : app.forms()) {
      for (const kit::Control* control : form->controls()) {
        if (control->kind() == kit::ControlKind::ListBox) {
          // The kind check above makes this downcast valid. The key joins both names, as in
          // "FORDEM.ListBox1", because control names repeat from form to form.
          all[form->name() + "." + control->name()] = static_cast<const kit::ListBox*>(control);
        }
      }
    }
    return all;
  }

  std::map<std::string, std::vector<std::string>> contents() const {
    std::map<std::string, std::vector<std::string>> all;
    // The items are copied, so a snapshot stays as it was when the click empties the lists. An
    // empty list gets an entry too.
    for (const auto& [name, list] : lists()) all[name] = list->items();
    return all;
  }

  // A request with something in every list, as dialogs, a query and a summary leave it.
  void fillEverything(bool withGeography) {
    Program& p = program;
    if (withGeography) {
      chooseAcreTotal();
      p.FNIVEL.ListBox2.add(line("TODOS OS MUNICÍPIOS DA UF ACRE                                 120000 012"));
      p.FNIVEL.ListBox1.add("COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \"");
    }
    // Set with or without geography, so that the refused click can be seen to leave the 1 and the
    // accepted one to bring it to 0.
    p.NivelMunicipal = 1;
    p.FVARIA.ListBox2.setItems({p.FVARIA.ListBox1.item(0), p.FVARIA.ListBox1.item(5)});
    p.FVARIA.ListBox4.setItems(p.FVARIA.ListBox2.items());
    chooseProducts({"504", "621"});
    p.Fprod.ListBox3.setItems({"UF", "COD_ITEM", "NOME_ITEM", "AP401"});
    p.FCRITERIO.ListBox2.add("QT-ARROZ");
    p.FCRITERIO.ListBox1.add("QT-ARROZ(EM CASCA)(1) > 1000           ");
    p.FCRITERIO.ListBox4.add("QT504 > 1000           ");
    p.FORDEM.ListBox1.setItems({p.FVARIA.ListBox1.item(0), "QT-ARROZ"});
    p.FORDEM.ListBox2.add("QT-ARROZ");
    p.FORDEM.RadioGroup1.setItemIndex(1);
    // One marker line is enough, since the tests ask whether a list was emptied or kept. ListBox1
    // is the one of the seven that clearing keeps.
    for (kit::ListBox* summary :
         {&p.FROTEIRO.ListBox1, &p.FROTEIRO.ListBox2, &p.FROTEIRO.ListBox3, &p.FROTEIRO.ListBox4, &p.FROTEIRO.ListBox5,
          &p.FROTEIRO.ListBox6, &p.FROTEIRO.ListBox7}) {
      summary->setItems({"copia"});
    }
    p.FROTEIRO.Edit1.setText("Descendente");
    // Four different texts show which fields are cleared: the first two end empty, the last two
    // keep their values.
    p.LinhaCampos1 = "UF,COD_ITEM";
    p.LinhaCampos2 = ",QT504";
    p.LinhaCampos3 = ",AP504";
    p.LinhaCampos4 = ",PR504";
    p.IndiceCatalogo[0] = 0;
    p.FVARIA.ListBox1.setItemIndex(4);
    p.FVARIA.ListBox3.setItemIndex(4);
    p.Fprod.ListBox1.setItemIndex(10);
    p.FORDEM.ListBox1.setItemIndex(1);
  }
};

TEST_F(ClearAllTest, WithoutAGeographicItemItRefusesAndChangesNothing) {
  startAtToolbar();
  fillEverything(false);
  const auto before = contents();

  program.fundo2.SpeedButton12.click();

  EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione primerio, o nivel geográfico")});
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(program.NivelMunicipal, 1);
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "Descendente");
  EXPECT_EQ(program.LinhaCampos1, "UF,COD_ITEM");
  EXPECT_EQ(program.FVARIA.ListBox1.itemIndex(), 4);
  EXPECT_EQ(program.Fprod.ListBox1.itemIndex(), 10);
}

TEST_F(ClearAllTest, EmptiesTheListsItNamesAndKeepsTheOthers) {
  startAtToolbar();
  fillEverything(true);
  auto expected = contents();
  for (const char* emptied :
       {"FROTEIRO.ListBox5", "FROTEIRO.ListBox6", "FROTEIRO.ListBox7", "FROTEIRO.ListBox2", "FROTEIRO.ListBox4",
        "FROTEIRO.ListBox3", "FORDEM.ListBox2", "Fprod.ListBox2", "FVARIA.ListBox2", "FVARIA.ListBox4",
        "FNIVEL.ListBox1", "FNIVEL.ListBox2", "FCRITERIO.ListBox1", "FCRITERIO.ListBox4"}) {
    // Without this check a misspelt name would be inserted by the subscript below as a new empty
    // entry, and the final comparison would fail without saying why.
    ASSERT_TRUE(expected.contains(emptied)) << emptied;
    expected[emptied].clear();
  }

  program.fundo2.SpeedButton12.click();

  EXPECT_TRUE(messages().empty());
  // Kept among others: the summary's geographic copy, the available ordering lines, the
  // criterion variables, the catalogue and the fixed tables.
  EXPECT_EQ(contents(), expected);
  EXPECT_EQ(program.NivelMunicipal, 0);
  EXPECT_EQ(program.LinhaCampos1, "");
  EXPECT_EQ(program.LinhaCampos2, "");
  EXPECT_EQ(program.LinhaCampos3, ",AP504");
  EXPECT_EQ(program.LinhaCampos4, ",PR504");
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "");
  EXPECT_EQ(program.FORDEM.RadioGroup1.itemIndex(), 1);
  EXPECT_EQ(program.IndiceCatalogo[0], 0);
  EXPECT_EQ(program.IndiceCatalogo[1], 99);
  EXPECT_EQ(program.FVARIA.ListBox1.itemIndex(), 0);
  EXPECT_EQ(program.FVARIA.ListBox3.itemIndex(), 0);
  EXPECT_EQ(program.Fprod.ListBox1.itemIndex(), 0);
  EXPECT_EQ(program.FORDEM.ListBox1.itemIndex(), 0);
}

TEST_F(ClearAllTest, AnOrderingDialogNeverOpenedLeavesNothingToHighlightAndTheClearingEnds) {
  startAtToolbar();
  chooseAcreTotal();
  program.FROTEIRO.Edit1.setText("Ascendente");

  program.fundo2.SpeedButton12.click();

  EXPECT_TRUE(messages().empty());
  // With no line in the ordering list the highlight is -1, not the 0 expected when lines remain.
  // The emptied Edit1 shows that the clearing still did its work.
  EXPECT_EQ(program.FORDEM.ListBox1.itemIndex(), -1);
  EXPECT_EQ(program.FROTEIRO.Edit1.text(), "");
}

TEST_F(ClearAllTest, AfterwardsTheToolbarAsksForAGeographicItemAgain) {
  startAtToolbar();
  fillEverything(true);
  program.fundo2.SpeedButton12.click();
  for (kit::SpeedButton* button :
       {&program.fundo2.SpeedButton5, &program.fundo2.SpeedButton4, &program.fundo2.SpeedButton12}) {
    // Records are dropped before each click so that one refusal is compared at a time. The last
    // button is the clear-all itself, refused the second time.
    platform.clearRecords();
    button->click();
    EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione primerio, o nivel geográfico")}) << button->name();
    EXPECT_TRUE(events().empty()) << button->name();
  }
}

}  // namespace
}  // namespace qav94::program::test
