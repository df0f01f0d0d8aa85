// The toolbar: every button's preconditions and refusals, what each opens, exit, help, the
// dragged toolbar, and the activation rule as the toolbar window sees it.

#include <stdexcept>

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

using ToolbarTest = ProgramTest;

// The texts are compared whole with the boxes shown, so their spelling must match the program's
// exactly. The two with accented letters go through line(), while kNoProduct is plain ASCII and is
// used as it stands.
const std::string kNoLevel = line("Selecione primerio, o nivel geográfico");
const std::string kNoProduct = "Selecione primerio, um produto";
const std::string kBrazilAlone = line("O nível Brasil não requer seleção de critérios");

// The states a request can be in before the click. They differ in what the buttons test: whether
// there is a level, whether there is a product, and whether Brazil is the only level.
enum class Request { Empty, Level, LevelAndProduct, BrazilAlone, BrazilAndState };

// The button is a pointer to member because the table cannot name a button object: the program
// belongs to the fixture of the running test. The test applies the pointer to that program's
// toolbar.
struct ButtonCase {
  const char* name;
  kit::SpeedButton Tfundo2::*button;
  Request request;
  std::vector<std::string> messages;
  std::vector<std::string> events;  // window operations of the click
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

// ProgramTest brings the running program, and the parameter interface adds only GetParam(), so the
// plain tests further down can use ProgramTest without a parameter.
class ToolbarButtonTest : public ProgramTest, public ::testing::WithParamInterface<ButtonCase> {};

// Each case builds its request, clicks one button and compares both records. A refusal must give a
// message and no window, and an accepted click a window and no message.
TEST_P(ToolbarButtonTest, ChecksItsPreconditionsInOrderThenOpensItsWindow) {
  const ButtonCase& c = GetParam();
  startAtToolbar();
  switch (c.request) {
    case Request::Empty:
      break;
    case Request::Level:
      chooseAcreTotal();
      break;
    case Request::LevelAndProduct:
      chooseAcreTotal();
      chooseProducts({"504"});
      break;
    case Request::BrazilAlone:
      // Brazil is written straight into the level dialog's two lists, the shown name in one and
      // its condition in the other. Both need their entry, since the rows of the two lists belong
      // together.
      program.FNIVEL.ListBox2.add("BRASIL");
      program.FNIVEL.ListBox1.add("COD_ITEM=0");
      chooseProducts({"504"});
      break;
    // Brazil comes first here too, but a state follows and no product is chosen. The expected
    // refusal is then the one about the product, which shows that the Brazil message depends on
    // Brazil being alone.
    case Request::BrazilAndState:
      program.FNIVEL.ListBox2.add("BRASIL");
      program.FNIVEL.ListBox1.add("COD_ITEM=0");
      chooseAcreTotal();
      break;
  }

  (program.fundo2.*c.button).click();

  EXPECT_EQ(messages(), c.messages);
  EXPECT_EQ(events(), c.events);
  // Holds after a refusal as well as after a dialog: the toolbar is the active window again in
  // both.
  EXPECT_EQ(app.activeForm(), &program.fundo2);
}

// The records of a window that was opened and then closed: opens("FVARIA") gives "modal FVARIA"
// and "hide FVARIA".
std::vector<std::string> opens(const std::string& form) { return {"modal " + form, "hide " + form}; }

const std::vector<std::string> kNothing;

// The cases without a level come first, then those without a product, then the Brazil rule, then
// the clicks that open a window. SpeedButton1 and SpeedButton3 open no window of the program and
// have tests of their own below. The case names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolbarButtonTest,
    ::testing::Values(
        ButtonCase{"VariablesWithoutLevel", &Tfundo2::SpeedButton7, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"ProductsWithoutLevel", &Tfundo2::SpeedButton11, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"CriteriaWithoutLevel", &Tfundo2::SpeedButton8, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"OrderingWithoutLevel", &Tfundo2::SpeedButton9, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"SummaryWithoutLevel", &Tfundo2::SpeedButton5, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"QueryWithoutLevel", &Tfundo2::SpeedButton4, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"ClearAllWithoutLevel", &Tfundo2::SpeedButton12, Request::Empty, {kNoLevel}, kNothing},
        ButtonCase{"CriteriaWithoutProduct", &Tfundo2::SpeedButton8, Request::Level, {kNoProduct}, kNothing},
        ButtonCase{"OrderingWithoutProduct", &Tfundo2::SpeedButton9, Request::Level, {kNoProduct}, kNothing},
        ButtonCase{"QueryWithoutProduct", &Tfundo2::SpeedButton4, Request::Level, {kNoProduct}, kNothing},
        ButtonCase{"CriteriaForBrazilAlone", &Tfundo2::SpeedButton8, Request::BrazilAlone, {kBrazilAlone}, kNothing},
        ButtonCase{"CriteriaForBrazilAndAStateNeedAProduct",
                   &Tfundo2::SpeedButton8,
                   Request::BrazilAndState,
                   {kNoProduct},
                   kNothing},
        ButtonCase{"LevelOnAnEmptyRequest", &Tfundo2::SpeedButton6, Request::Empty, {}, opens("FNIVEL")},
        ButtonCase{"Variables", &Tfundo2::SpeedButton7, Request::Level, {}, opens("FVARIA")},
        ButtonCase{"ProductsWithoutAProductYet", &Tfundo2::SpeedButton11, Request::Level, {}, opens("Fprod")},
        ButtonCase{"Criteria", &Tfundo2::SpeedButton8, Request::LevelAndProduct, {}, opens("FCRITERIO")},
        ButtonCase{"Ordering", &Tfundo2::SpeedButton9, Request::LevelAndProduct, {}, opens("FORDEM")},
        ButtonCase{"SummaryWithoutProduct", &Tfundo2::SpeedButton5, Request::Level, {}, opens("FROTEIRO")},
        ButtonCase{"SystemInformation", &Tfundo2::SpeedButton2, Request::Empty, {}, opens("Form7")}),
    [](const ::testing::TestParamInfo<ButtonCase>& test) { return std::string(test.param.name); });

// A double click must still give a single box. The size is asserted first because the lines after
// it index the record.
TEST_F(ToolbarTest, RefusalsArePlainBoxesUnderTheTitle) {
  startAtToolbar();
  program.fundo2.SpeedButton4.doubleClick();
  ASSERT_EQ(platform.messages().size(), 1u);
  EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Plain);
  EXPECT_EQ(platform.messages()[0].caption, "qav94");
  EXPECT_EQ(platform.messages()[0].text, kNoLevel);
}

TEST_F(ToolbarTest, ExitEndsTheProgramWithStatusZero) {
  startAtToolbar();
  // With a level already chosen, the exit must still ask nothing: "quit 0" is the only event and
  // no message appears.
  chooseAcreTotal();
  program.fundo2.SpeedButton1.click();
  EXPECT_EQ(events(), (std::vector<std::string>{"quit 0"}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ToolbarTest, HelpOpensTheHelpFileOfTheStartDirectoryAtItsFirstTopic) {
  startAtToolbar();
  program.fundo2.SpeedButton3.click();
  // The record holds the start directory, a backslash, the file name and then the topic after a
  // blank.
  EXPECT_EQ(events(), (std::vector<std::string>{"help " + startDirectory() + "\\QAV.HLP ajuda"}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ToolbarTest, EveryButtonShowsItsHintAtItsPlace) {
  struct Expected {
    const kit::SpeedButton& button;
    int left;
    const char* hint;
  };
  // The program is not started here, so these are the values the toolbar has from its
  // construction.
  const Tfundo2& toolbar = program.fundo2;
  // Buttons of one group stand 25 apart, exactly their width, so they touch: 40, 65 and 90. A new
  // group starts after a gap, as 90 + 25 = 115 is followed by 125.
  const Expected expected[] = {
      {toolbar.SpeedButton1, 7, "sai do sistema"},
      {toolbar.SpeedButton6, 40, "seleciona nível geográfico"},
      {toolbar.SpeedButton7, 65, "seleciona variáveis"},
      {toolbar.SpeedButton11, 90, "seleciona produtos"},
      {toolbar.SpeedButton8, 125, "seleciona criterios de consulta"},
      {toolbar.SpeedButton9, 150, "seleciona variáveis de ordenação"},
      {toolbar.SpeedButton5, 185, "visualiza roteiro da consulta"},
      {toolbar.SpeedButton4, 210, "visualiza resultado da consulta"},
      {toolbar.SpeedButton12, 235, "apaga todas as seleções feitas"},
      {toolbar.SpeedButton2, 270, "visualiza informações do seu computador"},
      {toolbar.SpeedButton3, 295, "ajuda do sistema"},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(e.button.parent(), &toolbar.Panel1) << e.button.name();
    EXPECT_EQ(e.button.left(), e.left) << e.button.name();
    EXPECT_EQ(e.button.width(), 25) << e.button.name();
    EXPECT_EQ(e.button.height(), 25) << e.button.name();
    EXPECT_EQ(e.button.hint(), line(e.hint)) << e.button.name();
    EXPECT_TRUE(e.button.showHint()) << e.button.name();
    EXPECT_FALSE(e.button.glyph().empty()) << e.button.name();
  }
}

TEST_F(ToolbarTest, APanelDroppedOnTheWindowMovesThereAndNothingElseIsAccepted) {
  startAtToolbar();
  Tfundo2& toolbar = program.fundo2;
  const int memoLeft = toolbar.Memo1.left();
  // The memo is a control of the same window, so a refusal here shows that the drop checks which
  // control is dragged, not only where it lands.
  toolbar.userDrop(toolbar.Memo1, 5, 6);
  EXPECT_EQ(toolbar.Memo1.left(), memoLeft);
  // The drop point becomes the panel's upper left corner, with no offset for the place where it
  // was grabbed.
  toolbar.userDrop(toolbar.Panel1, 120, 200);
  EXPECT_EQ(toolbar.Panel1.left(), 120);
  EXPECT_EQ(toolbar.Panel1.top(), 200);
}

// The notice box moves back into place whenever the toolbar window becomes active, but a
// message box closing over the window is no activation.
TEST_F(ToolbarTest, AMessageBoxDoesNotReactivateTheToolbarButClosingADialogDoes) {
  startAtToolbar();
  Tfundo2& toolbar = program.fundo2;
  const int placedTop = toolbar.Memo1.top();
  // The zero serves as a marker: an activation would overwrite it with placedTop, so the position
  // tells later whether one took place. This works only while placedTop itself is not 0.
  toolbar.Memo1.setTop(0);

  toolbar.SpeedButton7.click();  // refused with a message box
  EXPECT_EQ(messages(), std::vector<std::string>{kNoLevel});
  EXPECT_EQ(toolbar.Memo1.top(), 0);

  toolbar.SpeedButton6.click();  // the level dialog opens and closes
  EXPECT_EQ(app.activeForm(), &toolbar);
  EXPECT_EQ(toolbar.Memo1.top(), placedTop);
}

TEST_F(ToolbarTest, AnErrorInsideADialogIsReportedAndTheToolbarGoesOn) {
  startAtToolbar();
  // The exception leaves the script while the dialog is still modal. It must end up as one error
  // box, with the dialog hidden and the toolbar active, and must not reach the test.
  platform.onModal("FNIVEL", [](kit::Form&) { throw std::runtime_error("falha no meio do dialogo"); });
  program.fundo2.SpeedButton6.click();
  ASSERT_EQ(platform.messages().size(), 1u);
  EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Error);
  EXPECT_EQ(platform.messages()[0].text, "falha no meio do dialogo");
  EXPECT_FALSE(program.FNIVEL.visible());
  EXPECT_EQ(app.activeForm(), &program.fundo2);

  // Clears the first click's records, so the lists below hold only the second. That click is
  // expected to pass without an error, so the throwing script must serve one opening only.
  platform.clearRecords();
  program.fundo2.SpeedButton6.click();
  EXPECT_EQ(events(), opens("FNIVEL"));
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace qav94::program::test
