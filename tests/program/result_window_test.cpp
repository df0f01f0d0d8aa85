// The result window: its heading and unit rows and column widths, what each activation does,
// "OK", help and the close box.

#include "query_fixture.hpp"

namespace qav94::program::test {
namespace {

class ResultWindowTest : public QueryTest {
 protected:
  TFRESULTADO& result = program.FRESULTADO;

  void SetUp() override {
    QueryTest::SetUp();
    writeAcreTables();
    chooseAcreTotal();
  }
};

// The quantity units by product code, as the product table reads.
std::string quantityUnitOf(int code) {
  if ((code >= 301 && code <= 316) || (code >= 501 && code <= 513) || (code >= 614 && code <= 626)) return "TONELADA";
  if (code == 317 || code == 402) return "MIL CACHOS";
  if (code == 401 || (code >= 403 && code <= 416) || (code >= 701 && code <= 703)) return "MIL FRUTOS";
  return "no unit";
}

struct Column {
  int width;
  std::string heading, unit;
  friend bool operator==(const Column&, const Column&) = default;
};

// Every variable of every product: the whole catalogue, so every tag and every product code.
TEST_F(ResultWindowTest, HeadingUnitAndWidthOfEveryColumn) {
  chooseVariables({kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice});
  chooseFirstProducts(62);
  runQuery();
  ASSERT_EQ(grid().colCount(), 251);

  std::vector<Column> expected = {{20, "UF", " "}, {50, "CODIGO ", ""}, {150, "NOME_ITEM", ""}};
  for (const std::string& product : program.Fprod.ListBox1.items()) {
    const int code = std::stoi(product.substr(54, 3));
    const std::string name = product.substr(0, 37);
    expected.push_back({130, "AP-" + name, "HECTARE "});
    expected.push_back({130, "AC-" + name, "HECTARE "});
    expected.push_back({130, "QT-" + name, quantityUnitOf(code)});
    expected.push_back({130, "PR-" + name, "MIL CRUZEIROS REAIS "});
  }
  for (int col = 0; col < 251; ++col) {
    const Column shown{grid().colWidth(col), grid().cell(col, 0), grid().cell(col, 1)};
    EXPECT_EQ(shown, expected[static_cast<std::size_t>(col)]) << "column " << col << " " << shown.heading;
  }
}

TEST_F(ResultWindowTest, EveryActivationClosesTheNoticeHidesTheSaveStatusAndRewritesTheHeadings) {
  platform.setScreenSize(800, 600);
  chooseProducts({"504"});
  program.fundo2.SpeedButton5.setEnabled(false);
  runQuery([this](kit::Form&) {
    EXPECT_FALSE(program.Form2.visible());
    EXPECT_EQ(result.left(), (800 - 643) / 2);
    EXPECT_EQ(result.top(), (600 - 416 + 60) / 2);
    EXPECT_TRUE(program.fundo2.SpeedButton5.enabled());

    // A message box closing over the window is no activation: nothing is rewritten.
    result.StringGrid1.setCell(0, 0, "x");
    result.Panel1.show();
    app.messageBox("uma mensagem");
    EXPECT_EQ(grid().cell(0, 0), "x");
    EXPECT_TRUE(result.Panel1.visible());

    // Going to another window and back is: the status line of printing goes on leaving.
    result.Label2.setCaption("IMPRIMINDO");
    program.fgrafico.Show();
    EXPECT_EQ(result.Label2.caption(), "");
    app.windowActivated(result);
    EXPECT_EQ(grid().cell(0, 0), "UF");
    for (const kit::Control* status :
         std::initializer_list<const kit::Control*>{&result.Label3, &result.Gauge1, &result.Edit1, &result.Panel1,
                                                    &result.Panel2}) {
      EXPECT_FALSE(status->visible()) << status->name();
    }
    program.fgrafico.Close();
    result.BitBtn1.click();
  });
  EXPECT_EQ(app.activeForm(), &program.fundo2);
}

TEST_F(ResultWindowTest, OkEmptiesTheGridAndTheNextResultShowsOnlyItself) {
  chooseProducts({"504", "621"});
  for (kit::SpeedButton* button : {&program.fundo2.SpeedButton1, &program.fundo2.SpeedButton7})
    button->setEnabled(false);
  runQuery([this](kit::Form&) { result.BitBtn1.click(); });
  EXPECT_EQ(events(), (std::vector<std::string>{"show Form2", "hide Form2", "modal FRESULTADO", "hide FRESULTADO"}));
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(grid().colCount(), 1);
  EXPECT_EQ(grid().fixedRows(), 0);
  EXPECT_EQ(grid().cell(0, 0), "");
  EXPECT_EQ(grid().colWidth(0), 105);
  EXPECT_TRUE(program.fundo2.SpeedButton1.enabled());
  EXPECT_TRUE(program.fundo2.SpeedButton7.enabled());

  chooseVariables({kName, kPrice});
  program.Fprod.ListBox2.clear();
  chooseProducts({"401"});
  runQuery();
  EXPECT_EQ(gridRow(0), (std::vector<std::string>{"NOME_ITEM", "PR-ABACATE(2)" + std::string(27, ' ')}));
  EXPECT_EQ(gridRow(1), (std::vector<std::string>{"", "MIL CRUZEIROS REAIS "}));
}

// The close box skips "OK": the grid keeps the result until the next query resizes it.
TEST_F(ResultWindowTest, TheCloseBoxKeepsTheGrid) {
  chooseProducts({"504"});
  runQuery();
  EXPECT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(grid().cell(2, 2), "ACRE");
}

TEST_F(ResultWindowTest, HelpOpensTheResultTopic) {
  chooseProducts({"504"});
  runQuery([this](kit::Form&) {
    result.BitBtn2.click();
    result.BitBtn1.click();
  });
  EXPECT_EQ(events()[3], "help " + startDirectory() + "\\QAV.HLP RESULTADO");
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace qav94::program::test
