// Start-up: the forms in creation order, what their creation handlers leave behind, and the
// first windows the user sees.

#include <algorithm>

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

using StartUpTest = ProgramTest;

TEST_F(StartUpTest, CreatesTheSixteenFormsInOrderWithTheBackdropAsMainForm) {
  // Comparing whole vectors checks the count and the order together, so a form created twice, left
  // out or moved fails here.
  std::vector<std::string> names;
  for (const kit::Form* form : app.forms()) names.push_back(form->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Form9", "Form4", "fundo2", "FNIVEL", "FVARIA", "FROTEIRO", "Form7",
                                             "FCRITERIO", "FUFLIST", "Form1", "fmunlist", "Form2", "Fprod", "fgrafico",
                                             "FORDEM", "FRESULTADO"}));
  EXPECT_EQ(app.mainForm(), &program.Form9);
  EXPECT_EQ(app.title(), "qav94");
}

// Nothing is run or clicked first, so the values checked are those in place before app.run() is
// called.
TEST_F(StartUpTest, CreationHandlersSetTheStartDirectoryHelpFileAndCatalogueTables) {
  EXPECT_EQ(program.DirInicial, startDirectory());
  EXPECT_EQ(app.helpFile(), startDirectory() + "\\QAV.HLP");

  EXPECT_TRUE(std::all_of(program.IndiceCatalogo.begin(), program.IndiceCatalogo.end(),
                          [](std::uint8_t entry) { return entry == 99; }));
  EXPECT_EQ(program.TamanhoCatalogo[0], 2);   // UF
  EXPECT_EQ(program.TamanhoCatalogo[1], 6);   // COD_ITEM
  EXPECT_EQ(program.TamanhoCatalogo[2], 35);  // NOME_ITEM
  // The range starts at index 3, past the widths 2, 6 and 35 checked above, which would fail the
  // test for 15.
  EXPECT_TRUE(std::all_of(program.TamanhoCatalogo.begin() + 3, program.TamanhoCatalogo.end(),
                          [](std::uint8_t width) { return width == 15; }));

  EXPECT_EQ(program.NivelMunicipal, 0);
  EXPECT_EQ(program.ModoUF, 0);
  EXPECT_EQ(program.ContaUF, 0);
  for (const std::string* working : {&program.LinhaCampos1, &program.LinhaCampos2, &program.LinhaCampos3,
                                     &program.LinhaCampos4, &program.LinhaWhere, &program.CamposOrdem}) {
    EXPECT_TRUE(working->empty());
  }
}

TEST_F(StartUpTest, TheRequestStartsEmpty) {
  const std::vector<const kit::ListBox*> requestLists{
      &program.FNIVEL.ListBox1,    &program.FNIVEL.ListBox2,   &program.FVARIA.ListBox2,    &program.FVARIA.ListBox4,
      &program.Fprod.ListBox2,     &program.Fprod.ListBox3,    &program.FCRITERIO.ListBox1, &program.FCRITERIO.ListBox2,
      &program.FCRITERIO.ListBox4, &program.FORDEM.ListBox1,   &program.FORDEM.ListBox2,    &program.FUFLIST.ListBox2,
      &program.fmunlist.ListBox1,  &program.FROTEIRO.ListBox1, &program.FROTEIRO.ListBox2,  &program.FROTEIRO.ListBox3,
      &program.FROTEIRO.ListBox4,  &program.FROTEIRO.ListBox5, &program.FROTEIRO.ListBox6,  &program.FROTEIRO.ListBox7};
  // One loop covers twenty lists, so the message names the form and the list that was not empty.
  // The lists that offer the choices, such as FVARIA.ListBox1 and Fprod.ListBox1, are not among
  // them.
  for (const kit::ListBox* list : requestLists) {
    EXPECT_EQ(list->count(), 0) << list->owner().name() << "." << list->name();
  }
}

TEST_F(StartUpTest, RunShowsTheBackdropThenTheCentredSplash) {
  // The screen size is set before run(), since the splash takes its place from it while it is
  // shown there.
  platform.setScreenSize(800, 600);
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"show Form9", "show Form4"}));
  EXPECT_EQ(app.activeForm(), &program.Form4);
  EXPECT_EQ(program.Form4.left(), (800 - 640) / 2);
  // Integer division drops the half: the left edge is 160 / 2 = 80 above, and the top is 139 / 2 =
  // 69.
  EXPECT_EQ(program.Form4.top(), (600 - 461) / 2);
  EXPECT_TRUE(program.Form9.visible());
}

TEST_F(StartUpTest, TheSplashLeadsToTheToolbarOrThePresentationAndStaysOpen) {
  app.run();
  // Drops the events of the start itself, so that only the two shows caused by the buttons are
  // compared below.
  platform.clearRecords();
  program.Form4.Button2.click();
  EXPECT_EQ(app.activeForm(), &program.Form1);
  program.Form4.Button1.click();
  EXPECT_EQ(app.activeForm(), &program.fundo2);
  EXPECT_EQ(events(), (std::vector<std::string>{"show Form1", "show fundo2"}));
  EXPECT_TRUE(program.Form4.visible());
  EXPECT_TRUE(program.Form1.visible());
}

TEST_F(StartUpTest, EachActivationOfTheBackdropBringsTheSplashBack) {
  app.run();
  platform.clearRecords();
  app.windowActivated(program.Form9);  // the user clicks the backdrop
  // The splash is already visible, so it is raised rather than shown a second time, and it takes
  // the activation from the backdrop just clicked.
  EXPECT_EQ(events(), (std::vector<std::string>{"raise Form4"}));
  EXPECT_EQ(app.activeForm(), &program.Form4);
}

}  // namespace
}  // namespace qav94::program::test
