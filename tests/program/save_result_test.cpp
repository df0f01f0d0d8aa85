// "GRAVAR": the data and layout files of a result, the names chosen, the status shown, and the
// current directory afterwards.

#include <chrono>
#include <thread>

#include "save_fixture.hpp"

namespace qav94::program::test {
namespace {

using qav94::testing::readFile;

// A request is one save in the table below. Its products are codes as in "504", and an empty list
// makes the test fall back to the first 62 products; municipalities picks the Acre municipalities
// instead of the state total.
struct Request {
  std::string what;
  std::vector<Variable> variables;
  std::vector<std::string_view> products;  // none: every product
  bool municipalities;
};

// Each request is saved under its own name and both files are compared byte for byte with the
// contents the fixture expects for that result.
TEST_F(SaveTest, BothFilesFollowTheirRulesForEveryKindOfResult) {
  writeAcreTables();
  const std::vector<Request> requests = {
      {"one record, one measure", {kUf, kCode, kName, kQuantity}, {"504"}, false},
      {"AP309 among the columns", {kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice}, {"309", "504"}, true},
      {"measures in the order chosen", {kUf, kCode, kName, kPrice, kPlanted}, {"401", "621"}, true},
      {"every column, widened", {kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice}, {}, true},
  };
  int n = 0;
  for (const Request& request : requests) {
    SCOPED_TRACE(request.what);
    // The same program object serves all four requests, so the places and products picked for the
    // previous one are cleared first; otherwise they would be carried into the next query.
    program.FNIVEL.ListBox1.clear();
    program.FNIVEL.ListBox2.clear();
    if (request.municipalities) {
      chooseAcreMunicipalities();
    } else {
      chooseAcreTotal();
    }
    chooseVariables(request.variables);
    program.Fprod.ListBox2.clear();
    if (request.products.empty()) {
      chooseFirstProducts(62);
    } else {
      for (std::string_view code : request.products) program.Fprod.ListBox2.add(productLine(program, code));
    }
    // A fresh base name for each request, result1 to result4, means no save meets an earlier file,
    // and result1.TXT is still there for the size check after the loop.
    const std::string base = "result" + std::to_string(++n);
    querySaving({text::programPathText(out / (base + ".TXT"))});

    // Two empty strings would compare equal, so the expected contents must hold something before
    // the comparison means anything.
    ASSERT_FALSE(expectedData.empty());
    EXPECT_EQ(readFile(out / (base + ".TXT")), expectedData);
    EXPECT_EQ(readFile(out / (base + ".LAY")), expectedLayout);
    EXPECT_EQ(program.FRESULTADO.Label3.caption(), line("Gravação concluida"));
  }
  // This looks at the last request, so that one must stay the widest: 3 identification columns
  // plus 62 products times 4 measures make 251.
  EXPECT_EQ(program.FROTEIRO.ListBox6.count(), 251);
  // The single record with three identification columns and one measure: 62 characters a line.
  EXPECT_EQ(readFile(out / "result1.TXT").size(), 62u + 2u);
}

// Values at the edges of their fields, written out by hand.
TEST_F(SaveTest, FieldsAreFilledToTheirWidthAndLongerValuesKeptWhole) {
  // Exactly as long as the name field, so this name must come out with no padding and no cut.
  const std::string name35 = "SENADOR GUIOMARD DOS SANTOS FILHO X";
  ASSERT_EQ(name35.size(), 35u);
  // The UF and QT504 columns are wider in the table than the 2 and 15 places the saved file gives
  // them, which lets "ACX" and an 18-character number reach the save at all.
  qav94::testing::writeTable(tables / "QAV941.DBF",
                             {{"UF", 'C', 3}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}, {"QT504", 'N', 18, 1}},
                             {{"AC", "120001", name35, "-5"},
                              {"ACX", "120002", "RIO BRANCO", "1234"},
                              {"AC", "120003", "X", "1234567890123456.5"}});
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  querySaving({text::programPathText(out / "bordas.txt")});

  // Numbers are filled with zeros on the left without regard to the sign, so "-5" becomes 13 zeros
  // and then "-5". Text is filled with spaces on the right, 10 letters plus 25 for "RIO BRANCO".
  // "ACX" and the 18-character number overflow their fields and push the rest of their line to the
  // right.
  EXPECT_EQ(readFile(out / "bordas.TXT"), "AC 120001 " + name35 + " 0000000000000-5 \r\n" + "ACX 120002 RIO BRANCO" +
                                              std::string(25, ' ') + " 000000000001234 \r\n" + "AC 120003 X" +
                                              std::string(34, ' ') + " 1234567890123456.5 \r\n");
  const std::string layout = readFile(out / "bordas.LAY");
  std::vector<std::string> lines;
  // Splits at each line end and also keeps the piece after the last one. On the final round end is
  // npos, and substr clips the oversized length to what remains.
  for (std::size_t start = 0;;) {
    const std::size_t end = layout.find("\r\n", start);
    lines.push_back(layout.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  // The indexes used below go up to 10, so the count is asserted before any of them is read.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], line("VARIÁVEL") + std::string(42, ' ') + "TAMANHO");
  // In these rows the width starts after 52 characters: 2+50 here, 8+44 for COD_ITEM, 9+43 for
  // NOME_ITEM, and 40+12 for the measure, whose label is cut to 40.
  EXPECT_EQ(lines[2], "UF" + std::string(50, ' ') + "02");
  EXPECT_EQ(lines[3], "COD_ITEM" + std::string(44, ' ') + "06");
  EXPECT_EQ(lines[4], "NOME_ITEM" + std::string(43, ' ') + "35");
  EXPECT_EQ(lines[5], program.FROTEIRO.ListBox7.item(3).substr(0, 40) + std::string(12, ' ') + "15");
  // As the last of the 11 pieces is this text and not an empty one, the layout file must end
  // without a line end.
  EXPECT_EQ(lines[10], line("(2) Produtos da lavoura permanente"));
}

// More records than go into one write: every one of them, in the grid's order, one gauge step each.
TEST_F(SaveTest, AResultOfManyRecordsIsWrittenWholeAndInOrder) {
  constexpr int kRecords = 700;
  qav94::testing::Rows records;
  // The multiplier makes neighbouring quantities differ, so records written in the wrong order
  // would show up in the data as well as in the codes.
  for (int i = 0; i < kRecords; ++i)
    records.push_back(
        {"AC", std::to_string(120001 + i), "MUNICIPIO " + std::to_string(i), std::to_string(i * 37 % 1000) + ".50"});
  qav94::testing::writeTable(tables / "QAV941.DBF",
                             {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}, {"QT504", 'N', 15, 2}},
                             records);
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  querySaving({text::programPathText(out / "muitos.txt")});

  const std::string data = readFile(out / "muitos.TXT");
  EXPECT_EQ(data, expectedData);
  EXPECT_EQ(std::count(data.begin(), data.end(), '\n'), kRecords);
  EXPECT_TRUE(data.starts_with("AC 120001 MUNICIPIO 0" + std::string(24, ' ') + " 0000000000000.5 \r\n"));
  // The last record has i = 699: its code is 120001 + 699 = 120700 and its quantity is 699 * 37 =
  // 25863, modulo 1000, so 863.50. The trailing zero of the decimals is dropped before the number
  // is filled to 15 places.
  EXPECT_TRUE(data.ends_with("AC 120700 MUNICIPIO 699" + std::string(22, ' ') + " 0000000000863.5 \r\n"));
  std::vector<int> progress;
  for (const auto& repaint : platform.repaints())
    if (repaint.control == "Gauge1") progress.push_back(repaint.progress);
  // Keeps the index arithmetic below from running under zero when there are too few repaints.
  ASSERT_GE(progress.size(), static_cast<std::size_t>(kRecords));
  // Only the last 700 gauge repaints are compared, so earlier ones don't matter. They must run 1,
  // 2, up to 699 and then 0, which is what i % 700 gives for the final record.
  for (int i = 1; i <= kRecords; ++i) EXPECT_EQ(progress[progress.size() - kRecords + i - 1], i % kRecords) << i;
}

struct Choice {
  std::string what;
  std::string folder;   // inside the scratch folder
  std::string name;     // as the dialog gives it
  std::string written;  // base name of the two files, or empty for none
  bool extensionMessage;
};

// A name with another extension brings the message but is still saved as a TXT and LAY pair. What
// counts is the text right after the first dot of the name: "txtx" passes, while "velhos.txt" does
// not.
TEST_F(SaveTest, TheFileNameGetsExtensionsTxtAndLayWhateverWasChosen) {
  writeAcreTables();
  chooseAcreTotal();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504"});
  // The two folder names and the separator alone come to 101 characters, before the scratch
  // folder's own path is added.
  const std::string longFolder = std::string(60, 'p') + "\\" + std::string(40, 'q');
  const std::vector<Choice> choices = {
      {"extension TXT", "a", "dados.TXT", "dados", false},
      {"lower case txt", "b", "dados.txt", "dados", false},
      {"extension DAT", "c", "dados.dat", "dados", true},
      {"no extension", "d", "dados", "dados", false},
      {"a longer extension that starts with TXT", "e", "dados.txtx", "dados", false},
      {"only the first dot counts", "f", "dados.velhos.txt", "dados", true},
      {"a dot in the folder", "g.v2", "dados", "dados", false},
      {"a path far beyond 79 characters", longFolder, "dados.TXT", "dados", false},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.what);
    // Each choice gets a folder of its own, so the listing below can demand exactly two files. The
    // long folder is written with a backslash and has to be turned into a host path before it is
    // created.
    const std::filesystem::path folder = out / text::hostPath(choice.folder);
    std::filesystem::create_directories(folder);
    platform.clearRecords();
    // The name is joined on as plain text, so that it reaches the program just as the dialog would
    // give it.
    querySaving({text::programPathText(folder) + "\\" + choice.name});

    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{choice.written + ".LAY", choice.written + ".TXT"}));
    const std::vector<std::string> expected =
        choice.extensionMessage ? std::vector<std::string>{line("O sistema só grava dados com extenção TXT")}
                                : std::vector<std::string>{};
    EXPECT_EQ(messages(), expected);
    // The paths as this system writes them, not as the program holds them.
    EXPECT_EQ(program.FRESULTADO.Panel1.caption(),
              "Arquivo:  " + text::shownPath(folder / (choice.written + ".TXT")) + " Gravado");
    EXPECT_EQ(program.FRESULTADO.Panel2.caption(),
              "Arquivo:  " + text::shownPath(folder / (choice.written + ".LAY")) + " Gravado");
  }
  // Records are cleared at the start of each round, so this is the request of the last choice
  // alone.
  ASSERT_EQ(platform.saveRequests().size(), 1u);
  EXPECT_EQ(platform.saveRequests()[0].fileName, "*.TXT");
  // The data and layout pair first, then the workbook and the CSV file.
  EXPECT_EQ(platform.saveRequests()[0].filter,
            line("All files (*.txt)|*.TXT|Pasta de trabalho do Excel (*.xlsx)|*.xlsx|"
                 "CSV UTF-8, separado por vírgulas (*.csv)|*.csv"));
  EXPECT_EQ(platform.saveRequests()[0].defaultExtension, "TXT");
  // The files written are asked about by the program, not the name typed by the dialog.
  EXPECT_FALSE(platform.saveRequests()[0].confirmOverwrite);
}

// Files of the folder that have been removed from it but are still open in this process.
std::vector<std::string> removedFilesHeldOpen(const std::filesystem::path& folder) {
  std::vector<std::string> held;
  // On Linux each entry here is a link to an open file, and the link of a file that has been
  // unlinked ends in " (deleted)".
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor may be closed between the listing and the reading of its link; with an error
    // code that entry is skipped instead of throwing.
    std::error_code unreadable;
    const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
    // The links hold resolved paths, so the folder is resolved too before the beginnings are
    // compared.
    if (!unreadable && target.starts_with(std::filesystem::canonical(folder).string()) &&
        target.ends_with(" (deleted)"))
      held.push_back(target);
  }
  return held;
}

// Saved over, the old files are replaced whole, and the program lets go of them so that their
// space is freed.
TEST_F(SaveTest, SavingOverOldFilesReplacesThemAndFreesTheirSpace) {
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseProducts({"504"});
  std::filesystem::current_path(tables.path());
  runQuery([this](kit::Form&) {
    // The first save creates the pair; the second and third each have to replace it.
    for (int i = 0; i < 3; ++i) saveReplacing(out / "dados.TXT");
    // The expected contents are taken while the result window is still open, before the click that
    // ends the query.
    expectedData = expectedDataFile();
    expectedLayout = expectedLayoutFile();
    program.FRESULTADO.BitBtn1.click();
  });
  EXPECT_EQ(platform.saveRequests().size(), 3u);
  EXPECT_EQ(readFile(out / "dados.TXT"), expectedData);
  EXPECT_EQ(readFile(out / "dados.LAY"), expectedLayout);
  EXPECT_EQ(namesIn(out.path()), (std::vector<std::string>{"dados.LAY", "dados.TXT"}));
  // The old files may be released a little after the save returns, so the check polls for up to 5
  // seconds before it fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!removedFilesHeldOpen(out.path()).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // paths still held.
  EXPECT_EQ(removedFilesHeldOpen(out.path()), std::vector<std::string>{});
}

TEST_F(SaveTest, CancelOrNoNameWritesNothing) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  runQuery([this](kit::Form&) {
    TFRESULTADO& result = program.FRESULTADO;
    // Label2 is put on screen first so that the check after the click proves the save button hides
    // a status left by printing.
    result.Label2.setCaption(line("Impressão concluida"));
    result.Label2.show();
    program.FRESULTADO.BitBtn4.click();  // cancelled
    EXPECT_FALSE(result.Label2.visible());
    EXPECT_FALSE(result.Label3.visible());
    EXPECT_FALSE(result.Gauge1.visible());
    EXPECT_TRUE(messages().empty());

    // The first click had no answer queued and had to stay silent; this one has an answer without
    // a name, and must bring the message and still write nothing.
    platform.queueSaveFileName("");
    program.FRESULTADO.BitBtn4.click();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Digite o nome do arquivo"}));
    EXPECT_FALSE(result.Panel1.visible());
  });
  EXPECT_TRUE(namesIn(out.path()).empty());
  EXPECT_TRUE(namesIn(tables.path()) == (std::vector<std::string>{"QAV941.DBF", "QAV942.DBF"}));
}

// What the window shows on the way and after, and where the program stands afterwards.
TEST_F(SaveTest, TheStatusShowsTheFilesAndTheStartDirectoryIsCurrentAgain) {
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseProducts({"504"});
  const std::string chosen = text::programPathText(out / "acre.txt");
  runQuery([this, chosen](kit::Form&) {
    TFRESULTADO& result = program.FRESULTADO;
    // The gauge's paints show what else is on screen while the data file is written.
    bool writingShown = true;
    // Runs on each progress step during the save. The flag can only turn false, so one wrong paint
    // is remembered to the end. The caption holds the name as chosen, acre.txt, not the upper-case
    // extension.
    const kit::ObserverId watching = result.Gauge1.observe([&](const kit::Control&, kit::Change change) {
      if (change != kit::Change::Progress) return;
      writingShown = writingShown && result.Gauge1.visible() && result.Label3.visible() &&
                     result.cursor() == kit::Cursor::HourGlass &&
                     result.Label3.caption() == "Gravando o arquivo:  " + text::shownPath(out / "acre.txt") &&
                     !result.Edit1.visible();
    });
    platform.queueSaveFileName(chosen);
    result.BitBtn4.click();
    // The observer refers to local variables of this function, so it is removed before they go out
    // of scope.
    result.Gauge1.unobserve(watching);
    EXPECT_TRUE(writingShown);
    EXPECT_EQ(result.cursor(), kit::Cursor::Default);
    EXPECT_EQ(result.Edit1.text(), chosen);
    EXPECT_FALSE(result.Gauge1.visible());
    EXPECT_TRUE(result.Panel1.visible());
    EXPECT_TRUE(result.Panel2.visible());
    EXPECT_EQ(result.Label3.caption(), line("Gravação concluida"));
    EXPECT_TRUE(result.Label3.visible());
  });
  // One step a record, back at 0 after the last of the 22.
  std::vector<int> progress;
  for (const auto& repaint : platform.repaints()) {
    if (repaint.control == "Gauge1") progress.push_back(repaint.progress);
  }
  std::vector<int> expected;
  for (int i = 1; i < 22; ++i) expected.push_back(i);
  expected.push_back(0);
  // Repaints from before the save may come first in the list, so only the last 22 are compared: 1
  // to 21, then 0.
  EXPECT_EQ(std::vector<int>(progress.end() - 22, progress.end()), expected);
  EXPECT_EQ(std::filesystem::current_path(), text::hostPath(startDirectory()));
  EXPECT_TRUE(messages().empty());
}

TEST_F(SaveTest, AStartDirectoryThatIsGoneIsReported) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  const qav94::testing::ScratchDirectory gone;
  // The path lies inside a new scratch folder and is never created, so it is certain to be
  // missing.
  program.DirInicial = text::programPathText(gone / "not-there");
  querySaving({text::programPathText(out / "dados.TXT")});
  ASSERT_EQ(platform.messages().size(), 1u);
  EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Warning);
  EXPECT_EQ(platform.messages()[0].text, line("Diretório não encontrado"));
  // The missing directory costs a warning, not the save: both files are in place.
  EXPECT_EQ(namesIn(out.path()), (std::vector<std::string>{"dados.LAY", "dados.TXT"}));
}

}  // namespace
}  // namespace qav94::program::test
