// The presentation window: its two pages byte for byte, the page buttons, and page 1 again on
// every activation.

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

// Spells out the expected text of the presentation window's two pages, then drives the window
// through its buttons and activations. An expected line is a count of tabs, a count of blanks and
// a text, which page joins and converts for comparison with the memos. The text tests read the
// memos without running the application. The window tests run it first and click Button2 on Form4,
// which brings up Form1 on page one.
struct Line {
  int tabs;
  int blanks;
  const char* text;  // UTF-8
};

// Tabs come first, then blanks, then the converted text: {1, 6, "x"} gives a tab, six spaces and
// x. With an empty text only the white space remains, so {1, 31, ""} is a tab and 31 spaces, and
// {0, 0, ""} an empty line. Blanks after the text are not counted and must be typed in the
// literal.
std::vector<std::string> page(std::initializer_list<Line> lines) {
  std::vector<std::string> built;
  for (const Line& l : lines) {
    built.push_back(std::string(static_cast<std::size_t>(l.tabs), '\t') +
                    std::string(static_cast<std::size_t>(l.blanks), ' ') + line(l.text));
  }
  return built;
}

using PresentationTest = ProgramTest;

TEST_F(PresentationTest, PageOneLineForLine) {
  const std::vector<std::string>& lines = program.Form1.Memo1.lines();
  // Asserted, because the code below indexes and erases lines by position and would run past the
  // end of a shorter memo.
  ASSERT_EQ(lines.size(), 26u);
  // Lines 4 and 5 are the credit sentence, in words of our own, with its leading white space.
  EXPECT_TRUE(lines[3].starts_with("\t      ") && lines[3].size() > 7 && lines[3][7] != ' ');
  // Both leads are seven characters long, a tab and six spaces above, seven spaces here, so index
  // 7 is where the text begins. The size is tested first to keep that index inside the line.
  EXPECT_TRUE(lines[4].starts_with("       ") && lines[4].size() > 7 && lines[4][7] != ' ');
  // The lines are joined, so it does not matter which of the two holds the word.
  EXPECT_NE((lines[3] + lines[4]).find("WINDOWS"), std::string::npos);

  std::vector<std::string> others = lines;
  // The end of the range is exclusive: indexes 3 and 4 go, and 24 of the 26 lines remain to be
  // compared.
  others.erase(others.begin() + 3, others.begin() + 5);
  // Blanks at the end and inside the sentences count too: "sua recuperação." stands once without a
  // closing space and once with one, so tidying a literal breaks the comparison.
  EXPECT_EQ(others, page({{1, 31, ""},
                          {0, 63, "APRESENTAÇÃO"},
                          {0, 0, ""},
                          {0, 5, ""},
                          {1, 6, "Este sistema oferece ao usuário a  possibilidade de  recuperação de  in-"},
                          {0, 6, "formações da SAFRALIS de 1994, por três níveis geográficos, "},
                          {0, 6, "BRASIL, UNIDADE DA FEDERAÇÃO E MUNICÍPIO, para estas recuperações      são "},
                          {0, 6, "permitidas alguns  tipos de seleções:"},
                          {3, 0, ""},
                          {1, 6, "Seleção de Variáveis - possibilita ao usuário escolher as variáveis para  "},
                          {0, 59, "sua recuperação."},
                          {0, 0, ""},
                          {0, 21, "Seleção de Produtos - possibilita ao usuário escolher os produtos  para  "},
                          {0, 59, "sua recuperação. "},
                          {0, 1, ""},
                          {1, 6, "Seleção de Critérios - possibilita ao usuário fazer filtros       necessários  "},
                          {0, 58, "para sua recuperação. O número máximo de filtros "},
                          {0, 58, "permitido são 4(quatro). "},
                          {0, 3, ""},
                          {1, 6, ""},
                          {0, 8, ""},
                          {0, 0, ""},
                          {1, 4, ""},
                          {0, 0, ""}}));
}

TEST_F(PresentationTest, PageTwoLineForLine) {
  EXPECT_EQ(program.Form1.Memo2.lines(),
            page({{0, 17, ""},
                  {0, 0, ""},
                  {0, 21, "Seleção de Variáveis de Ordenação - possibilita ao usuário escolher    as "},
                  {0, 81, "variáveis de ordenação ascendente"},
                  {0, 81, "ou  descendente,  pelas  quais   sua "},
                  {0, 81, "recuperação será visualizada. "},
                  {0, 81, "O  número  máximo  de  variáveis de "},
                  {0, 81, "ordenação são 20.                   "},
                  {0, 39, ""},
                  {1, 6, "Este Sistema permite também, gravar e/ou imprimir o resultado das con- "},
                  {0, 22, "sultas realizadas."},
                  {0, 0, ""},
                  {1, 5, "Gravação - Nesta opção serão gravados dois arquivos ASCII, um      com  "},
                  {0, 39, "extensão TXT(dados),  e o outro com a extenção  LAY(estrutu-  "},
                  {0, 39, "ra do arquivo de dados)."},
                  {0, 0, ""},
                  {0, 21, "Gráfico - Nesta opção o usuário poderá ter uma representação gráfica de "},
                  {0, 35, "uma área definida  dentro do resultado de sua consulta."},
                  {0, 15, ""},
                  {1, 5, "Impressão - Nesta opção será impresso o resultado de sua consulta."},
                  {0, 0, ""}}));
  EXPECT_TRUE(program.Form1.Memo2.readOnly());
  EXPECT_FALSE(program.Form1.Memo1.readOnly());
}

class PresentationWindowTest : public ProgramTest {
 protected:
  // A page is a memo together with its own arrow button. One pair has to be visible and the other
  // hidden, so a window showing both pages, or a memo with the wrong arrow, counts as neither
  // page.
  bool onPage1() const {
    const TForm1& f = program.Form1;
    return f.Memo1.visible() && f.SpeedButton1.visible() && !f.Memo2.visible() && !f.SpeedButton2.visible();
  }
  bool onPage2() const {
    const TForm1& f = program.Form1;
    return !f.Memo1.visible() && !f.SpeedButton1.visible() && f.Memo2.visible() && f.SpeedButton2.visible();
  }
};

TEST_F(PresentationWindowTest, TheArrowsTurnThePages) {
  app.run();
  program.Form4.Button2.click();
  ASSERT_TRUE(onPage1());
  // SpeedButton1 belongs to page one and leads forward; SpeedButton2 belongs to page two and leads
  // back.
  program.Form1.SpeedButton1.click();
  EXPECT_TRUE(onPage2());
  program.Form1.SpeedButton2.click();
  EXPECT_TRUE(onPage1());
}

TEST_F(PresentationWindowTest, OkBringsTheToolbarToTheFrontAndLeavesThePresentationOpen) {
  app.run();
  program.Form4.Button2.click();
  // Drops what the start and the opening recorded, so the exact list below holds only what Button1
  // causes.
  platform.clearRecords();
  program.Form1.Button1.click();
  EXPECT_EQ(events(), (std::vector<std::string>{"show fundo2", "raise fundo2"}));
  EXPECT_EQ(app.activeForm(), &program.fundo2);
  EXPECT_TRUE(program.Form1.visible());
}

TEST_F(PresentationWindowTest, ComingBackToTheWindowShowsPageOneAgain) {
  app.run();
  program.Form4.Button2.click();
  program.Form1.SpeedButton1.click();
  program.Form1.Button1.click();  // the toolbar window comes to the front
  // Leaving the window does not turn the page, so the change checked below comes from the
  // activation alone.
  ASSERT_TRUE(onPage2());
  app.windowActivated(program.Form1);
  EXPECT_TRUE(onPage1());
}

TEST_F(PresentationWindowTest, AMessageBoxOverTheWindowKeepsThePage) {
  app.run();
  program.Form4.Button2.click();
  program.Form1.SpeedButton1.click();
  // Unlike the toolbar in the test before, a message box makes no other form active, so the
  // activation that follows is no return to the window and must not reset the page.
  app.messageBox("aviso");
  app.windowActivated(program.Form1);  // the window was active all along
  EXPECT_TRUE(onPage2());
}

}  // namespace
}  // namespace qav94::program::test
