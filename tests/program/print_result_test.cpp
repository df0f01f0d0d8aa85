// "IMPRIMIR": the report's pages as the scripted printer records them (place, font, page), the
// page breaks, the closing lines, the status and buttons, and a printer that fails.

#include "query_fixture.hpp"
#include "result/report_lines.hpp"
#include "tests/support/table_files.hpp"

namespace qav94::program::test {
namespace {

using Text = kit::ScriptedPrinter::Text;

constexpr std::int64_t kLine = 9 * kit::ScriptedPrinter::kUnitsPerPoint;  // the 9-point body

kit::PrinterFont body(bool bold) { return {"courier new", 9, bold}; }

class PrintTest : public QueryTest {
 protected:
  kit::ScriptedPrinter& printer = platform.scriptedPrinter();
  TFRESULTADO& result = program.FRESULTADO;

  // Municipalities of Acre with the given quantities of rice (504) and every other measure 0.
  void writeMunicipalities(const std::vector<std::string>& quantities) {
    std::vector<qav94::testing::SurveyRow> rows;
    for (std::size_t i = 0; i < quantities.size(); ++i) {
      const std::string number = std::to_string(i + 1);
      rows.push_back({"AC", "1200" + std::string(2 - number.size(), '0') + number, "MUNICIPIO " + number,
                      {{"QT504", quantities[i]}}});
    }
    qav94::testing::writeSurveyTable(tables / "QAV941.DBF", rows);
    chooseAcreMunicipalities();
  }

  // The status line after the print, before the window closes (which empties it).
  std::string status;

  void queryPrinting() {
    std::filesystem::current_path(tables.path());
    runQuery([this](kit::Form&) {
      result.BitBtn3.click();
      status = result.Label2.caption();
      result.BitBtn1.click();
    });
  }

  // The texts of a page, in order.
  std::vector<Text> page(int number) const {
    std::vector<Text> texts;
    for (const Text& text : printer.texts()) {
      if (text.page == number) texts.push_back(text);
    }
    return texts;
  }

  // The title and page line every page but a closing one starts with.
  std::vector<Text> header(int number) const {
    const std::int64_t titleWidth = 15 * 16 * kit::ScriptedPrinter::kUnitsPerPoint * 6 / 10;
    return {{number, printer.pageWidth() / 2 - titleWidth / 2, 0, "SAFRALIS - 1994", {"courier new", 16, true}},
            {number, printer.pageWidth() / 8 * 7, kLine, "PAG. " + std::to_string(number), body(true)}};
  }

  // No text reaches below the page.
  void expectEveryTextOnItsPage() const {
    for (const Text& text : printer.texts()) {
      EXPECT_LE(text.y + text.font.points * kit::ScriptedPrinter::kUnitsPerPoint, printer.pageHeight())
          << text.text << " on page " << text.page;
    }
  }
};

TEST_F(PrintTest, TwoRecordsOnOnePage) {
  writeMunicipalities({"2500000.4", "-5"});
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  queryPrinting();

  const std::int64_t half = printer.pageWidth() / 2;
  std::vector<Text> expected = header(1);
  std::int64_t y = 2 * kLine;
  const std::string label = program.FROTEIRO.ListBox7.item(3).substr(0, 39) + "TONELADA";
  const std::vector<std::vector<std::string>> values = {{"AC", "12 / 0001", "MUNICIPIO 1", "2.500.000"},
                                                        {"AC", "12 / 0002", "MUNICIPIO 2", "-5"}};
  for (const auto& record : values) {
    expected.push_back({1, 0, y, std::string(84, '_'), body(false)});
    y += kLine;
    const std::vector<std::string> labels = {"SIGLA DA UF", line("CÓDIGO DO ÍTEM GEOGRÁFICO(UF/MUNICÍPIO)"),
                                             line("NOME DO ÍTEM GEOGRÁFICO"), label};
    for (std::size_t j = 0; j < 4; ++j) {
      const bool measure = j == 3;
      const std::string value = measure ? std::string(27 - record[j].size(), ' ') + record[j] : record[j];
      expected.push_back({1, 0, y, labels[j], body(!measure)});
      expected.push_back({1, half, y, value, body(!measure)});
      y += kLine;
    }
  }
  for (const std::string& closing : reportClosingLines()) {
    expected.push_back({1, 0, y, closing, body(false)});
    y += kLine;
  }
  EXPECT_EQ(printer.texts(), expected);
  EXPECT_EQ(printer.pageCount(), 1);
  EXPECT_EQ(printer.events(), (std::vector<std::string>{"begin " + startDirectory(), "end"}));
  EXPECT_EQ(status, line("Impressão concluida"));
  EXPECT_TRUE(messages().empty());
}

// A block longer than a page: page 1 holds its header alone, every record starts a page and
// runs on to the next, each page under its own header.
TEST_F(PrintTest, ManyProductsStartEveryRecordOnAPageAndCarryItOver) {
  writeMunicipalities({"1", "2", "3"});
  chooseVariables({kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice});
  chooseProducts({"504", "621"});  // 11 lines and a rule a record; 2 x 4 + 4 = 12 estimated
  printer.setPageSize(4800, 11 * kLine);  // 9 lines below the header
  queryPrinting();

  EXPECT_EQ(page(1), header(1));
  for (int record = 0; record < 3; ++record) {
    const int first = 2 + 2 * record;
    SCOPED_TRACE(first);
    std::vector<Text> start = page(first);
    ASSERT_EQ(start.size(), 2u + 1u + 2u * 8u);
    EXPECT_EQ(std::vector<Text>(start.begin(), start.begin() + 2), header(first));
    EXPECT_EQ(start[2].text, std::string(84, '_'));
    EXPECT_EQ(start[2].y, 2 * kLine);
    // The last three columns go on under the next page's header, label and value each.
    const std::vector<Text> carried = page(first + 1);
    ASSERT_EQ(carried.size(), 2u + 2u * 3u);
    EXPECT_EQ(std::vector<Text>(carried.begin(), carried.begin() + 2), header(first + 1));
    EXPECT_EQ(carried[2].y, 2 * kLine);
    EXPECT_EQ(carried[2].text.substr(0, 2), "AC");
    EXPECT_EQ(carried[4].text.substr(0, 2), "QT");
    EXPECT_EQ(carried[6].text.substr(0, 2), "PR");
    EXPECT_EQ(carried[7].y, 4 * kLine);
  }
  // Nine closing lines do not fit below the last three: a page of their own.
  EXPECT_EQ(printer.pageCount(), 8);
  EXPECT_EQ(page(8).size(), 9u);
  EXPECT_EQ(page(8).front().y, 0);
  expectEveryTextOnItsPage();
}

// Below the last block there is room for six lines but not nine: the closing lines go to a page
// of their own, from its top, without title or page number.
TEST_F(PrintTest, ClosingLinesThatDoNotFitGoToAPageWithoutHeader) {
  writeMunicipalities({"1", "2"});
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  // Header 2 lines, two blocks of 5, then 7 lines left.
  printer.setPageSize(4800, 19 * kLine);
  queryPrinting();

  ASSERT_EQ(printer.pageCount(), 2);
  std::vector<Text> expected;
  std::int64_t y = 0;
  for (const std::string& closing : reportClosingLines()) {
    expected.push_back({2, 0, y, closing, body(false)});
    y += kLine;
  }
  EXPECT_EQ(page(2), expected);
  EXPECT_EQ(page(1).size(), 2u + 2u * 9u);
  expectEveryTextOnItsPage();
}

// A page of a high-resolution printer is tens of thousands of units high: the lines of a page
// go on past 32 767 in order, not back to the top.
TEST_F(PrintTest, PositionsOnATallPageGoBeyondSixteenBits) {
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice});
  chooseFirstProducts(39);  // 159 columns, the most without widening: three blocks a page
  printer.setPageSize(48000, 3 * (4 * 39 + 4) * kLine + 2 * kLine);
  queryPrinting();

  std::int64_t deepest = 0;
  for (int number = 1; number <= printer.pageCount(); ++number) {
    const std::vector<Text> texts = page(number);
    for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_GE(texts[i].y, texts[i - 1].y) << "page " << number;
    for (const Text& text : texts) deepest = std::max(deepest, text.y);
  }
  EXPECT_GT(deepest, 32767);
  EXPECT_EQ(printer.pageCount(), 8);  // 23 records, three to a page, the closing lines after the last
  expectEveryTextOnItsPage();
}

TEST_F(PrintTest, TheStatusAndButtonsWhilePrintingAndAfter) {
  writeMunicipalities({"1"});
  chooseProducts({"504"});
  std::vector<bool> enabled;
  const kit::ObserverId watchingButton = result.BitBtn4.observe([&](const kit::Control& control, kit::Change change) {
    if (change == kit::Change::Enabled) enabled.push_back(control.enabled());
  });
  std::vector<std::string> captions;
  const kit::ObserverId watchingStatus = result.Label2.observe([&](const kit::Control&, kit::Change) {
    if (captions.empty() || captions.back() != result.Label2.caption()) captions.push_back(result.Label2.caption());
  });
  // The hourglass while the document is open.
  bool hourglass = true;
  int texts = 0;
  printer.watchTexts([&] {
    ++texts;
    hourglass = hourglass && result.cursor() == kit::Cursor::HourGlass;
  });
  printer.setDocumentFile(startDirectory() + "/qav94-20260101-120000.pdf");
  runQuery([this](kit::Form&) {
    result.Label3.show();
    result.Panel1.show();
    result.BitBtn3.click();
    for (kit::BitBtn* button : {&result.BitBtn1, &result.BitBtn2, &result.BitBtn3, &result.BitBtn4, &result.BitBtn5}) {
      EXPECT_TRUE(button->enabled()) << button->name();
    }
    EXPECT_TRUE(result.Label2.visible());
    EXPECT_FALSE(result.Label3.visible());
    EXPECT_FALSE(result.Panel1.visible());
    EXPECT_EQ(result.Label2.caption(), line("Impressão concluida  qav94-20260101-120000.pdf"));
    result.BitBtn1.click();
  });
  printer.watchTexts({});
  EXPECT_GT(texts, 0);
  EXPECT_TRUE(hourglass);
  EXPECT_EQ(result.cursor(), kit::Cursor::Default);
  result.BitBtn4.unobserve(watchingButton);
  result.Label2.unobserve(watchingStatus);
  EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(captions, (std::vector<std::string>{"Imprimindo, aguarde....",
                                               line("Impressão concluida  qav94-20260101-120000.pdf"),
                                               ""}));  // emptied as the window closes
}

// The status line names the document's file by its name in the start directory, and with its
// folder where the printer put it elsewhere (a start directory that could not take it).
TEST_F(PrintTest, TheStatusNamesTheFileWithItsFolderOutsideTheStartDirectory) {
  const struct {
    std::string file, shown;
  } cases[] = {
      {startDirectory() + "/qav94-20260101-120000.pdf", "qav94-20260101-120000.pdf"},
      {"/home/ana/Documentos/qav94-20260101-120000.pdf", "/home/ana/Documentos/qav94-20260101-120000.pdf"},
      {startDirectory() + "/sub/qav94-20260101-120000.pdf", startDirectory() + "/sub/qav94-20260101-120000.pdf"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    printer.setDocumentFile(c.file);
    runQuery([&](kit::Form&) {
      result.BitBtn3.click();
      EXPECT_EQ(result.Label2.caption(), line("Impressão concluida") + (c.shown.empty() ? "" : "  " + c.shown));
      result.BitBtn1.click();
    });
  }
}

TEST_F(PrintTest, AFailingPrinterIsReportedAndTheWindowGoesOn) {
  writeMunicipalities({"1", "2", "3"});
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  printer.setPageSize(4800, 12 * kLine);  // a page for each record
  struct Failure {
    std::string what;
    std::function<void()> arrange;
    std::vector<std::string> events;
  };
  const std::vector<Failure> failures = {
      {"cannot start", [this] { printer.failOnBegin("sem papel"); }, {"begin " + startDirectory()}},
      {"fails midway",
       [this] { printer.failOnPage(3, "sem papel"); },
       {"begin " + startDirectory(), "page 2", "abort"}},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    std::filesystem::current_path(tables.path());
    platform.clearRecords();
    const std::size_t before = printer.events().size();
    failure.arrange();
    runQuery([this](kit::Form&) {
      result.BitBtn3.click();
      for (kit::BitBtn* button :
           {&result.BitBtn1, &result.BitBtn2, &result.BitBtn3, &result.BitBtn4, &result.BitBtn5}) {
        EXPECT_TRUE(button->enabled()) << button->name();
      }
      EXPECT_EQ(result.Label2.caption(), line("Impressão não concluida"));
      EXPECT_EQ(result.cursor(), kit::Cursor::Default);
      result.BitBtn1.click();
    });
    EXPECT_EQ(std::vector<std::string>(printer.events().begin() + static_cast<std::ptrdiff_t>(before),
                                       printer.events().end()),
              failure.events);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Error);
    EXPECT_EQ(platform.messages()[0].text, "sem papel");
    EXPECT_FALSE(printer.documentOpen());
  }
  // The next print goes through.
  queryPrinting();
  EXPECT_EQ(status, line("Impressão concluida"));
  EXPECT_EQ(printer.events().back(), "end");
}

}  // namespace
}  // namespace qav94::program::test
