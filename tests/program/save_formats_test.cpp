// "GRAVAR" as a workbook or a CSV file: what a spreadsheet and a data tool read in them (every
// cell as the grid shows it, numbers as numbers; every row as the engine answers it), the request
// the workbook repeats, the names the files get, and a save that fails.

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "bench/result_window/country_request.hpp"
#include "read_back.hpp"
#include "result/csv_lines.hpp"
#include "save_fixture.hpp"

namespace qav94::program::test {
namespace {

using qav94::testing::readFile;
using qav94::testing::writeFile;

// The filter number goes to the dialog with the name and decides the form written: a bare "dados"
// becomes dados.xlsx under 1 and dados.csv under 2.
constexpr std::size_t kWorkbookFilter = 1;
constexpr std::size_t kCsvFilter = 2;

// Grid texts and captions are in the program's ANSI code page while both files are read back as
// UTF-8, so expected texts are converted before they are compared.
std::string utf8(const std::string& ansi) { return text::toUtf8(ansi); }

// Columns whose values stay text even when they are all digits, such as the code 120001; every
// other column counts as a measure.
bool isIdentification(const std::string& name) { return name == "UF" || name == "COD_ITEM" || name == "NOME_ITEM"; }

// Saves through the window, keeps a copy of the grid as it was shown, and holds the file read back
// against that copy. The expect functions work on the copy of the latest querySavingAs, so one
// must have run before them.
class SaveFormatsTest : public SaveTest {
 protected:
  // The grid as it was shown, rows 0 on; its column widths; the column names.
  std::vector<std::vector<std::string>> shown;
  // In pixels, one for each grid column.
  std::vector<int> widths;
  // Index for index with the grid's columns; it tells measures from identification columns and is
  // also the first record of a CSV file.
  std::vector<std::string> names;

  // Saves under name with the filter chosen, inside the result window, then "OK".
  void querySavingAs(const std::string& name, std::size_t filter) {
    // A save leaves the start directory current, so a test that saves several times must come back
    // to the tables before each query.
    std::filesystem::current_path(tables.path());
    runQuery([this, name, filter](kit::Form&) {
      platform.queueSaveFileName(name, filter);
      program.FRESULTADO.BitBtn4.click();
      // The copy is taken after the save and before "OK", which empties the grid. A test may call
      // this more than once, so the earlier rows are dropped first; otherwise a second result
      // would be appended to the first.
      shown.clear();
      for (int row = 0; row < grid().rowCount(); ++row) shown.push_back(gridRow(row));
      widths.clear();
      for (int col = 0; col < grid().colCount(); ++col) widths.push_back(grid().colWidth(col));
      names = program.FROTEIRO.ListBox6.items();
      program.FRESULTADO.BitBtn1.click();
    });
  }

  // Every non-empty cell of the grid as the sheet "Resultado" must hold it, in the reader's order
  // (row by row): the heading rows as text, identification values as text, measures as numbers.
  void expectSheetHoldsTheGrid(const std::filesystem::path& file) {
    // One entry per cell: sheet, row, column, type, value. Sheet positions count from 1, so the
    // grid's column 1 in row 2 is expected at row 3, column 2.
    std::vector<std::vector<std::string>> expected;
    for (std::size_t row = 0; row < shown.size(); ++row) {
      for (std::size_t col = 0; col < shown[row].size(); ++col) {
        const std::string& text = shown[row][col];
        // An empty grid cell has no cell at all in the sheet, so the reader has nothing to report
        // for it.
        if (text.empty()) continue;
        // Rows 0 and 1 are the heading and the unit, which are text even above a measure.
        const bool number = row >= 2 && !isIdentification(names[col]);
        expected.push_back({"Resultado", std::to_string(row + 1), std::to_string(col + 1), number ? "n" : "s",
                            number ? text : utf8(text)});
      }
    }
    std::size_t next = 0;
    int mismatches = 0;
    // The reader's facts are compared one by one as they arrive; those of other kinds and of the
    // sheet "Pedido" are passed over without advancing next.
    readBack("xlsx", file, false, [&](const std::vector<std::string>& fact) {
      if (fact[0] != "cell" || fact[1] != "Resultado") return;
      const std::vector<std::string> got(fact.begin() + 1, fact.end());
      // The bound is tested first, since a sheet with too many cells runs past the expected list.
      // Numbers are compared by value, so 1234.50 in the grid equals 1234.5 in the file; strtod
      // follows the current locale, which must therefore have a decimal point here.
      const bool same = next < expected.size() && got[0] == expected[next][0] && got[1] == expected[next][1] &&
                        got[2] == expected[next][2] && got[3] == expected[next][3] &&
                        (got[3] == "n"
                             ? std::strtod(got[4].c_str(), nullptr) == std::strtod(expected[next][4].c_str(), nullptr)
                             : got[4] == expected[next][4]);
      // One missing cell shifts all that follow, so only the first five differences are printed,
      // though every one is counted.
      if (!same && ++mismatches <= 5) {
        ADD_FAILURE() << "cell " << got[1] << "," << got[2] << " read " << got[3] << " " << got[4] << "; expected "
                      << (next < expected.size() ? expected[next][1] + "," + expected[next][2] + " " +
                                                       expected[next][3] + " " + expected[next][4]
                                                 : "no more cells");
      }
      // Counts on past the end too: the check of next below catches cells that are missing as well
      // as cells too many.
      ++next;
    });
    EXPECT_EQ(next, expected.size());
    EXPECT_EQ(mismatches, 0);
  }

  // The CSV file as Python's csv module reads it: the column names, then the engine's answer (the
  // grid's records are its field texts).
  void expectCsvHoldsTheAnswer(const std::filesystem::path& file) {
    // The list starts with one record, the column names.
    std::vector<std::vector<std::string>> expected{names};
    // The grid's heading and unit rows are left out, as the CSV file has the column names in their
    // place.
    for (std::size_t row = 2; row < shown.size(); ++row) {
      expected.emplace_back();
      for (const std::string& text : shown[row]) expected.back().push_back(utf8(text));
    }
    std::size_t next = 0;
    int mismatches = 0;
    readBack("csv", file, false, [&](const std::vector<std::string>& fact) {
      // The first two items of a fact are its kind and the record's number; the fields follow,
      // empty ones included, so a record with a field too few or too many differs.
      const std::vector<std::string> got(fact.begin() + 2, fact.end());
      if ((next >= expected.size() || got != expected[next]) && ++mismatches <= 5) {
        ADD_FAILURE() << "record " << fact[1] << " differs: " << ::testing::PrintToString(got);
      }
      ++next;
    });
    EXPECT_EQ(next, expected.size());
    EXPECT_EQ(mismatches, 0);
  }

  // What a save that went through leaves behind: no message box, so neither a question nor an
  // error, the notice naming the file, and the progress gauge gone. The controls keep this state
  // after "OK", so it can be checked once the query is over.
  void expectSavedAs(const std::filesystem::path& file) {
    const TFRESULTADO& result = program.FRESULTADO;
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(result.Label3.caption(), line("Gravação concluida"));
    EXPECT_EQ(result.Panel1.caption(), "Arquivo:  " + text::shownPath(file) + " Gravado");
    EXPECT_TRUE(result.Panel1.visible());
    EXPECT_FALSE(result.Panel2.visible());
    EXPECT_FALSE(result.Gauge1.visible());
  }

  // A small table whose values need care: accents, a comma and quotes, empty, negative and
  // fractional measures.
  void writeAwkwardTable() {
    // With two decimals 123456789012.5 takes all 15 characters of its field. One name holds both a
    // comma and quotes, and the empty measures stand once in the middle of a record and once at
    // its end.
    qav94::testing::writeTable(
        tables / "QAV941.DBF",
        {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}, {"QT504", 'N', 15, 2}, {"PR504", 'N', 15, 2}},
        {{"AC", "120001", line("ACRELÂNDIA"), "1234.5", "-5"},
         {"AC", "120002", "RIO \"BRANCO\", CAPITAL", "", "0.25"},
         {"AC", "120003", "X", "123456789012.5", ""}});
    chooseAcreMunicipalities();
    chooseVariables({kUf, kCode, kName, kQuantity, kPrice});
    chooseProducts({"504"});
  }
};

TEST_F(SaveFormatsTest, AWorkbookHoldsTheGridWithItsTypesFrameAndRequest) {
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kPlanted, kQuantity, kPrice});
  chooseProducts({"504", "309", "621"});  // AP309 is catalogue index 99
  // The flag asks for descending order, which the sheet "Pedido" must repeat as "Descendente".
  chooseOrdering({measureLine(kQuantity, "504")}, true);
  // Taken before the query, as the earliest moment the workbook may give.
  const auto before = std::chrono::system_clock::now();
  querySavingAs(text::programPathText(out / "consulta"), kWorkbookFilter);
  const std::filesystem::path file = out / "consulta.xlsx";
  expectSavedAs(file);
  // A workbook is saved alone, with no layout file beside it.
  EXPECT_EQ(namesIn(out.path()), std::vector<std::string>{"consulta.xlsx"});
  expectSheetHoldsTheGrid(file);

  // The only read that passes true, and the only one whose properties, widths, formats and styles
  // are looked at.
  const ReadBack read = readBack("xlsx", file, true);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.of("property"),
            (std::vector<std::vector<std::string>>{{"title", "SAFRALIS 1994"}, {"creator", "qav94"}}));
  ASSERT_EQ(names.size(), 12u);  // 3 identification columns, 3 measures of 3 products
  // D3 is the first cell to the right of the three identification columns and below the two
  // heading rows. The range runs to L, the twelfth column, and to the last grid row.
  EXPECT_EQ(read.of("sheet"),
            (std::vector<std::vector<std::string>>{{"Resultado", "D3", "A1:L" + std::to_string(shown.size())},
                                                   {"Pedido", "", ""}}));
  // Widths in the sheet's unit, a 7-pixel digit: the grid's pixels.
  const auto sheetWidths = read.of("width");
  // The loop below indexes by grid column, so too short a list must stop the test here.
  ASSERT_GE(sheetWidths.size(), names.size());
  for (std::size_t col = 0; col < names.size(); ++col) {
    // A 130-pixel measure column is about 18.57 units wide; the tolerance of one pixel takes up
    // the rounding of the stored width.
    EXPECT_NEAR(std::stod(sheetWidths[col][2]) * 7, widths[col], 1.0) << names[col];
  }
  std::map<std::string, std::string> formatByName;
  for (const auto& format : read.of("format")) {
    // Row 3 holds the first record. The column number counts from 1, hence the step back to reach
    // its name.
    if (format[0] == "Resultado" && format[1] == "3") formatByName[names[std::stoul(format[2]) - 1]] = format[3];
  }
  // Areas and quantities group their thousands and prices do not. The whole map is compared, so a
  // format reported for an identification column fails as well.
  EXPECT_EQ(formatByName, (std::map<std::string, std::string>{{"AP504", "#,##0.00"},
                                                              {"AP309", "#,##0.00"},
                                                              {"AP621", "#,##0.00"},
                                                              {"QT504", "#,##0.00"},
                                                              {"QT309", "#,##0.00"},
                                                              {"QT621", "#,##0.00"},
                                                              {"PR504", "0.00"},
                                                              {"PR309", "0.00"},
                                                              {"PR621", "0.00"}}));
  for (const auto& style : read.of("style")) {
    if (style[0] == "Resultado") {
      // The two flags are joined, so "11" means both are set.
      EXPECT_EQ(style[3] + style[4], "11") << "heading " << style[2] << " bold, wrapped";
    }
  }

  // "Pedido": the summary's labels and lines, the count, the folder, the moment, the source.
  std::vector<std::pair<std::string, std::string>> request;
  // Kept apart, because the exact second cannot be foretold; the list of lines holds "(moment)" in
  // its place.
  std::string moment;
  for (const auto& [at, value] : read.cells()) {
    const auto& [sheet, row, col] = at;
    if (sheet != "Pedido") continue;
    // Growing to the row's own number leaves an empty pair for a row without cells, such as the
    // blank line before the source.
    if (static_cast<std::size_t>(row) > request.size()) request.resize(static_cast<std::size_t>(row));
    if (value.first == "d") moment = value.second;
    (col == 1 ? request[row - 1].first : request[row - 1].second) = value.first == "d" ? "(moment)" : value.second;
  }
  const TFROTEIRO& summary = program.FROTEIRO;
  std::vector<std::pair<std::string, std::string>> expected = {{utf8(summary.Label4.caption()), ""}};
  // The label stands beside the first line of its list only, and an empty list still takes one row
  // with its label.
  const auto addList = [&](const kit::Label& label, const kit::ListBox& list) {
    for (int i = 0; i < list.count(); ++i)
      expected.push_back({i == 0 ? utf8(label.caption()) : "", utf8(list.item(i))});
    if (list.count() == 0) expected.push_back({utf8(label.caption()), ""});
  };
  // The lists follow in the order of the sheet, which is not that of their numbers; the comparison
  // below depends on it.
  addList(summary.Label1, summary.ListBox1);
  addList(summary.Label2, summary.ListBox2);
  addList(summary.Label8, summary.ListBox4);
  addList(summary.Label3, summary.ListBox3);
  addList(summary.Label5, summary.ListBox5);
  expected.push_back({utf8(summary.Label6.caption()), "Descendente"});
  // Records only: the two heading rows are taken off.
  expected.push_back({"Número de registros", std::to_string(shown.size() - 2)});
  expected.push_back({"Diretório das tabelas", tables.path().string()});
  expected.push_back({"Data e hora da consulta", "(moment)"});
  expected.push_back({"", ""});
  expected.push_back({"FONTE - ZEMA,Diretoria de Estudos Rurais, Departamento de Produção Agrícola, SAFRALIS", ""});
  expected.push_back({"(1) - Cultura Temporária", ""});
  expected.push_back({"(2) - Cultura Permanente", ""});
  EXPECT_EQ(request, expected);
  // The expected lines were read from the summary itself, so two empty lists would agree; a known
  // count rules that out for this one.
  EXPECT_EQ(summary.ListBox4.count(), 3);
  // Local time of the query, to the second.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(before);
  std::tm local{};
  localtime_r(&seconds, &local);
  char earliest[32];
  std::strftime(earliest, sizeof earliest, "%Y-%m-%dT%H:%M:%S", &local);
  // Written as year to second with fixed widths, the moments sort as text in the order of time.
  EXPECT_GE(moment, std::string(earliest));
  // The day compares less than itself with a tilde added, while a later day does not, so the
  // moment must fall on the day the test began.
  EXPECT_LT(moment.substr(0, 10), std::string(earliest).substr(0, 10) + "~");
}

TEST_F(SaveFormatsTest, ACsvFileHoldsTheAnswerUnderTheColumnNames) {
  writeAwkwardTable();
  querySavingAs(text::programPathText(out / "consulta"), kCsvFilter);
  const std::filesystem::path file = out / "consulta.csv";
  expectSavedAs(file);
  // UTF-8 without a mark, quotes only where needed, no padding, CR LF.
  EXPECT_EQ(readFile(file),
            "UF,COD_ITEM,NOME_ITEM,QT504,PR504\r\n"
            "AC,120001,ACRELÂNDIA,1234.5,-5\r\n"
            "AC,120002,\"RIO \"\"BRANCO\"\", CAPITAL\",,0.25\r\n"
            "AC,120003,X,123456789012.5,\r\n");
  // The bytes were checked above; this checks that another program's CSV reader gets the same
  // values from them.
  expectCsvHoldsTheAnswer(file);
}

TEST_F(SaveFormatsTest, AWorkbookKeepsCodesAsTextAndAnEmptyMeasureEmpty) {
  writeAwkwardTable();
  querySavingAs(text::programPathText(out / "consulta.xlsx"), kWorkbookFilter);
  expectSheetHoldsTheGrid(out / "consulta.xlsx");
  const auto cells = readBack("xlsx", out / "consulta.xlsx").cells();
  using Cell = std::pair<std::string, std::string>;
  // Sheet row 3 is the first record, and the type "s" shows that the code did not become a number.
  EXPECT_EQ(cells.at({"Resultado", 3, 2}), (Cell{"s", "120001"}));
  EXPECT_EQ(cells.at({"Resultado", 4, 3}), (Cell{"s", "RIO \"BRANCO\", CAPITAL"}));
  EXPECT_EQ(cells.at({"Resultado", 3, 5}), (Cell{"n", "-5"}));
  // The second record has no quantity: the cell must be absent, neither a zero nor an empty text.
  EXPECT_EQ(cells.count({"Resultado", 4, 4}), 0u);
}

// A Brazilian user's locale has a decimal comma, which the C library would print into the
// workbook's numbers.
TEST_F(SaveFormatsTest, AWorkbookSavedUnderADecimalCommaLocaleHoldsItsNumbers) {
  // The locale is built in the scratch folder, so the test does not depend on those installed on
  // the system.
  const std::filesystem::path locales = out / "locales";
  std::filesystem::create_directory(locales);
  const std::string make = "localedef -i pt_BR -f UTF-8 '" + (locales / "pt_BR.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "cannot make the pt_BR locale here (localedef)";
  // Copied into a string, because a later setlocale call may overwrite the text its result points
  // to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  ::setenv("LOCPATH", locales.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"), nullptr);
  char printed[32];
  // Shows that the comma is really in force; without this the test could pass under a locale that
  // changes nothing.
  std::snprintf(printed, sizeof printed, "%.1f", 0.5);
  EXPECT_STREQ(printed, "0,5");
  writeAwkwardTable();
  querySavingAs(text::programPathText(out / "consulta.xlsx"), kWorkbookFilter);
  // Put back before the file is checked: under a decimal comma strtod would stop at the point and
  // read 1234.5 as 1234 on both sides, hiding a difference in the decimals.
  std::setlocale(LC_NUMERIC, previous.c_str());
  ::unsetenv("LOCPATH");
  expectSheetHoldsTheGrid(out / "consulta.xlsx");
}

TEST(CsvFields, OnlyFieldsWithACommaAQuoteOrALineEndAreQuoted) {
  const std::pair<std::string, std::string> cases[] = {
      {"RIO BRANCO", "RIO BRANCO"}, {"", ""},
      {"A,B", "\"A,B\""},           {"DIZ \"OI\"", "\"DIZ \"\"OI\"\"\""},
      {"A\r\nB", "\"A\r\nB\""},     {"A\nB", "\"A\nB\""},
      {" BLANKS ", " BLANKS "},
  };
  for (const auto& [value, written] : cases) {
    // A fresh string for each case, as the field is appended to what is already there.
    std::string out;
    appendCsvField(value, out);
    EXPECT_EQ(out, written) << value;
  }
}

// One way of naming the file. Each case has a folder of its own, so the folder's listing shows
// just what that case wrote.
struct NameCase {
  std::string what;
  std::size_t filter;
  std::string folder;  // inside the scratch folder
  std::string name;    // as the dialog gives it
  std::string written;
};

TEST_F(SaveFormatsTest, AWorkbookOrCsvFileIsOneFileNamedAsChosenWithItsExtensionAdded) {
  writeAcreTables();
  chooseAcreTotal();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  const std::vector<NameCase> cases = {
      {"workbook without extension", kWorkbookFilter, "a", "dados", "dados.xlsx"},
      {"CSV without extension", kCsvFilter, "b", "dados", "dados.csv"},
      {"an extension of its own is kept", kWorkbookFilter, "c", "dados.2024", "dados.2024"},
      {"TXT under the CSV filter is a CSV file", kCsvFilter, "d", "dados.TXT", "dados.TXT"},
      {"a dot in the folder", kCsvFilter, "e.v2", "dados", "dados.csv"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path folder = out / c.folder;
    std::filesystem::create_directories(folder);
    // expectSavedAs wants no messages at all, so each case starts with an empty record.
    platform.clearRecords();
    querySavingAs(text::programPathText(folder) + "\\" + c.name, c.filter);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{c.written});
    expectSavedAs(folder / c.written);
  }
  // The filter, not the extension, decides the form: this .TXT file starts with column names and
  // has unpadded fields between commas.
  const std::string csv = readFile(out / "d" / "dados.TXT");
  EXPECT_TRUE(csv.starts_with("UF,COD_ITEM,NOME_ITEM,QT504\r\nAC,120000,")) << csv;
}

// The file of the form chosen is the one asked about; "Não" opens the dialog again at that name
// and form, and nothing is written.
TEST_F(SaveFormatsTest, ReplacingIsAskedAboutTheOneFileOfTheFormChosen) {
  // Both a CSV and a TXT file of the chosen name exist, but only the CSV file may be asked about,
  // since that is the form chosen.
  writeAcreTables();
  chooseAcreTotal();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  writeFile(out / "dados.csv", "old");
  writeFile(out / "dados.TXT", "old data");
  querySavingAs(text::programPathText(out / "dados"), kCsvFilter);  // no answer queued: "Não"
  EXPECT_EQ(messages(), std::vector<std::string>{line("O arquivo ") + text::shownPath(out / "dados.csv") +
                                                 line(" já existe. Deseja substituí-lo?")});
  // The second request is the dialog opened again after "Não"; no further name is queued for it,
  // so nothing is saved.
  ASSERT_EQ(platform.saveRequests().size(), 2u);
  EXPECT_EQ(platform.saveRequests()[1].fileName, "dados");
  EXPECT_EQ(platform.saveRequests()[1].chosenFilter, kCsvFilter);
  EXPECT_EQ(readFile(out / "dados.csv"), "old");
  // The names are sorted by character code, which puts "T" before "c".
  EXPECT_EQ(namesIn(out.path()), (std::vector<std::string>{"dados.TXT", "dados.csv"}));
}

// A workbook the library cannot finish, as on a full disk (the file-size limit stops it in every
// run), and one refused before it starts: the old file as it was, nothing else left, the cause.
TEST_F(SaveFormatsTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
  writeAcreTables();
  chooseAcreMunicipalities();
  // Twenty products for every municipality make a workbook larger than the 4096 bytes the first
  // case allows.
  chooseFirstProducts(20);
  struct Case {
    std::string what;
    std::size_t filter;
    std::string file;
    bool readOnly;
    std::string cause;
  };
  const Case cases[] = {
      {"the library's own write fails", kWorkbookFilter, "dados.xlsx", false, "o arquivo excede o tamanho permitido"},
      {"a read-only workbook", kWorkbookFilter, "dados.xlsx", true, "permissão negada"},
      {"a read-only CSV file", kCsvFilter, "dados.csv", true, "permissão negada"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clearRecords();
    const std::filesystem::path folder = out / std::to_string(++n);
    std::filesystem::create_directory(folder);
    writeFile(folder / c.file, "old");
    if (c.readOnly) std::filesystem::permissions(folder / c.file, std::filesystem::perms::owner_read);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // The signal for passing the size limit would end the process by default; while it is ignored,
    // the write fails with an error the program can report.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    std::filesystem::current_path(tables.path());
    runQuery([&](kit::Form&) {
      platform.queueSaveFileName(text::programPathText(folder / c.file), c.filter);
      platform.queueAnswer(true);  // replace the old file
      rlimit small = old;
      // The read-only cases keep the normal limit, so that permission is the only thing that can
      // stop them. Just the soft limit is lowered, which lets it be raised again afterwards.
      small.rlim_cur = c.readOnly ? old.rlim_cur : 4096;
      ::setrlimit(RLIMIT_FSIZE, &small);
      // The low limit holds for the whole process, so it is in force for little more than the
      // press of "GRAVAR".
      program.FRESULTADO.BitBtn4.click();
      ::setrlimit(RLIMIT_FSIZE, &old);
      EXPECT_FALSE(program.FRESULTADO.Gauge1.visible());
      EXPECT_FALSE(program.FRESULTADO.Label3.visible());
      EXPECT_FALSE(program.FRESULTADO.Panel1.visible());
      program.FRESULTADO.BitBtn1.click();
    });
    std::signal(SIGXFSZ, previousSignal);
    // The question about the old file, naming it, then the error.
    const std::string shownFile = text::shownPath(folder / c.file);
    // Must stop the test when it fails, as both messages are then read by index.
    ASSERT_EQ(platform.messages().size(), 2u);
    EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Question);
    EXPECT_EQ(platform.messages()[0].text, line("O arquivo ") + shownFile + line(" já existe. Deseja substituí-lo?"));
    EXPECT_EQ(platform.messages()[1].kind, kit::MessageKind::Error);
    EXPECT_EQ(platform.messages()[1].text,
              line("Não foi possível gravar o arquivo ") + shownFile + ": " + line(c.cause) + ".");
    // A temporary file left behind by the failed save would show in this listing.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{c.file});
    EXPECT_EQ(readFile(folder / c.file), "old");
  }
}

// The widest answer of the country tables (every municipality, variable and product): every cell
// read back, in both forms.
TEST_F(SaveFormatsTest, TheWidestCountryAnswerIsReadBackWhole) {
  // The largest case for the order and completeness of the rows: 4974 records of 251 fields in
  // either form.
  tools::writeCountryTables(tables.path(), tools::acreMunicipalitiesTsv());
  bench::chooseEveryMunicipalityVariableAndProduct(program);
  for (const auto& [name, filter] : {std::pair<std::string, std::size_t>{"pais.xlsx", kWorkbookFilter},
                                     std::pair<std::string, std::size_t>{"pais.csv", kCsvFilter}}) {
    SCOPED_TRACE(name);
    platform.clearRecords();
    querySavingAs(text::programPathText(out / name), filter);
    // Three identification columns and four measures for each of 62 products: 3 + 4 × 62 = 251.
    ASSERT_EQ(names.size(), 251u);
    // The two heading rows and one row for each of the 4974 municipalities; a shortened grid would
    // otherwise match an equally shortened file.
    ASSERT_EQ(shown.size(), 2u + 4974u);
    EXPECT_EQ(program.FRESULTADO.Label3.caption(), line("Gravação concluida"));
    if (filter == kWorkbookFilter) {
      expectSheetHoldsTheGrid(out / name);
    } else {
      expectCsvHoldsTheAnswer(out / name);
    }
  }
}

}  // namespace
}  // namespace qav94::program::test
