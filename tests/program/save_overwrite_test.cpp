// "GRAVAR" over files already there: the question names the files the save would replace, which
// are not always the name typed, and "Não" goes back to the dialog.

#include "save_fixture.hpp"
#include "without_name_exchange.hpp"

namespace qav94::program::test {
namespace {

using qav94::testing::readFile;
using qav94::testing::writeFile;

struct Case {
  std::string what;
  std::vector<std::string> existing;                               // old files in the folder
  std::string typed;                                               // the name the dialog gives
  std::vector<bool> answers;                                       // to the questions, in order
  std::string typedAfter;                                          // the name given when the dialog comes back, or none
  std::vector<std::pair<kit::MessageKind, std::string>> messages;  // "%" stands for the folder
  std::vector<std::string> replaced;  // old files that get new contents; the other old ones stay
  std::vector<std::string> namesAfter;
};

TEST_F(SaveTest, TheQuestionNamesTheFilesThatWouldBeReplaced) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  const kit::MessageKind question = kit::MessageKind::Question;
  const std::vector<Case> cases = {
      {"a name typed in another case than the files written",
       {"dados.TXT", "dados.LAY"},
       "dados.txt",
       {true},
       "",
       {{question, "Os arquivos %/dados.TXT e %/dados.LAY já existem. Deseja substituí-los?"}},
       {"dados.TXT", "dados.LAY"},
       {"dados.LAY", "dados.TXT"}},
      {"an old file of the name typed that the save does not replace",
       {"dados.txt"},
       "dados.txt",
       {},
       "",
       {},
       {},
       {"dados.LAY", "dados.TXT", "dados.txt"}},
      {"a second dot: the extension message, then the one file that would be replaced",
       {"relatorio.TXT"},
       "relatorio.2024.txt",
       {false},
       "",
       {{kit::MessageKind::Plain, "O sistema só grava dados com extenção TXT"},
        {question, "O arquivo %/relatorio.TXT já existe. Deseja substituí-lo?"}},
       {},
       {"relatorio.TXT"}},
      {"only the layout file there, and another name after \"Não\"",
       {"dados.LAY"},
       "dados.TXT",
       {false},
       "outro.TXT",
       {{question, "O arquivo %/dados.LAY já existe. Deseja substituí-lo?"}},
       {},
       {"dados.LAY", "outro.LAY", "outro.TXT"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path folder = out / ("c" + std::to_string(++n));
    std::filesystem::create_directory(folder);
    for (const std::string& name : c.existing) writeFile(folder / name, "old " + name);
    platform.clearRecords();
    for (const bool answer : c.answers) platform.queueAnswer(answer);
    std::filesystem::current_path(tables.path());
    runQuery([&](kit::Form&) {
      platform.queueSaveFileName(text::programPathText(folder / c.typed));
      if (!c.typedAfter.empty()) platform.queueSaveFileName(text::programPathText(folder / c.typedAfter));
      program.FRESULTADO.BitBtn4.click();
      program.FRESULTADO.BitBtn1.click();
    });

    std::vector<std::pair<kit::MessageKind, std::string>> expected;
    for (auto [kind, text] : c.messages) {
      for (std::size_t at; (at = text.find('%')) != std::string::npos;)
        text.replace(at, 1, text::toUtf8(text::shownPath(folder)));
      expected.emplace_back(kind, line(text));
    }
    std::vector<std::pair<kit::MessageKind, std::string>> shown;
    for (const auto& message : platform.messages()) shown.emplace_back(message.kind, message.text);
    EXPECT_EQ(shown, expected);
    for (const auto& message : platform.messages()) EXPECT_EQ(message.caption, "qav94");
    EXPECT_EQ(namesIn(folder), c.namesAfter);
    for (const std::string& name : c.existing) {
      const bool replaced = std::find(c.replaced.begin(), c.replaced.end(), name) != c.replaced.end();
      EXPECT_EQ(readFile(folder / name) == "old " + name, !replaced) << name;
    }
    // "Não" opens the dialog again where the name was chosen, with that name.
    ASSERT_EQ(platform.saveRequests().size(), 1 + std::count(c.answers.begin(), c.answers.end(), false));
    if (platform.saveRequests().size() > 1) {
      EXPECT_EQ(platform.saveRequests()[1].initialDirectory, text::programPathText(folder));
      EXPECT_EQ(platform.saveRequests()[1].fileName, c.typed);
    }
  }
}

// Where the file system cannot swap two names, an old file is moved aside for the new one and
// removed once both are in place: the new pair, and no other file.
TEST_F(SaveTest, WhereNamesCannotBeSwappedTheOldFilesAreReplacedAndGone) {
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseProducts({"504"});
  struct OldFiles {
    std::vector<std::string> names;
    int swapsRefused;  // one per old file: a new name is given without one
  };
  const std::vector<OldFiles> cases = {{{"dados.TXT", "dados.LAY"}, 2}, {{"dados.LAY"}, 1}};
  std::filesystem::current_path(tables.path());
  runQuery([&](kit::Form&) {
    saveReplacing(out / "referencia.TXT");
    int n = 0;
    for (const OldFiles& c : cases) {
      SCOPED_TRACE(c.names.size());
      const std::filesystem::path folder = out / ("c" + std::to_string(++n));
      std::filesystem::create_directory(folder);
      for (const std::string& name : c.names) writeFile(folder / name, "old " + name);
      const WithoutNameExchange noSwap;
      saveReplacing(folder / "dados.TXT");
      EXPECT_EQ(noSwap.refused(), c.swapsRefused);
      EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"dados.LAY", "dados.TXT"}));
      EXPECT_EQ(readFile(folder / "dados.TXT"), readFile(out / "referencia.TXT"));
      EXPECT_EQ(readFile(folder / "dados.LAY"), readFile(out / "referencia.LAY"));
    }
    program.FRESULTADO.BitBtn1.click();
  });
}

}  // namespace
}  // namespace qav94::program::test
