// The help topic file reader and the help jump.

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kit/application.hpp"
#include "kit/error.hpp"
#include "kit/help_file.hpp"
#include "kit/scripted_platform.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::kit {
namespace {

using text::ansi;

// Covers the reader's special cases in one text: a UTF-8 byte order mark, CRLF line ends, comments
// ahead of the first topic, doubled blank lines, an unclosed link, and a last topic with neither
// title nor body. The source is UTF-8, which is why the tests pass accented expectations through
// ansi().
const char* const sampleHelp =
    "\xEF\xBB\xBF# Ajuda do qav94\r\n"
    "#   comentários antes do primeiro tópico\r\n"
    "\r\n"
    "@topic ajuda Como usar o sistema\r\n"
    "Escolha o nível geográfico e depois os\r\n"
    "produtos; veja [[NIVEL|Nível geográfico]].\r\n"
    "\r\n"
    "# esta linha é do texto\r\n"
    "\r\n"
    "Volte ao [[PRODUTO]] ou a [[ajuda|esta página\r\n"
    "\r\n"
    "\r\n"
    "@topic NIVEL Nível geográfico\r\n"
    "Totais da UF ou municípios.\r\n"
    "@topic PRODUTO\r\n";

// A folder that lives as long as the object and is removed with all it holds. Its name depends
// only on the process id, so two objects alive at once in one process would share it, and the
// first to go would delete the other's files.
class TempDir {
 public:
  TempDir() : path_(std::filesystem::temp_directory_path() / ("kit_help_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path_ / name;
    // Binary mode keeps the CRLF pairs as written. The temporary stream closes at the end of this
    // statement, so the file is complete when its path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(HelpFile, TopicsTitlesParagraphsAndLinks) {
  const HelpFile help = HelpFile::parse(sampleHelp, "QAV.HLP");
  ASSERT_EQ(help.topics().size(), 3u);
  const HelpTopic* start = help.topic("ajuda");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->title, "Como usar o sistema");
  EXPECT_EQ(help.topic("NIVEL")->title, ansi("Nível geográfico"));
  EXPECT_EQ(help.topic("PRODUTO")->title, "");
  EXPECT_TRUE(help.topic("PRODUTO")->lines.empty());

  const auto paragraphs = start->paragraphs();
  // Blank lines part the paragraphs, and the doubled ones at the end of the body add no empty
  // paragraph. Lines within a paragraph are joined by a space, as in "os produtos".
  ASSERT_EQ(paragraphs.size(), 3u);
  // Each piece is a text and its link target, with an empty target for plain text.
  EXPECT_EQ(paragraphs[0], (HelpParagraph{{ansi("Escolha o nível geográfico e depois os produtos; veja "), ""},
                                          {ansi("Nível geográfico"), "NIVEL"},
                                          {".", ""}}));
  // Inside a body a '#' line is text, and an unclosed link stays plain text.
  EXPECT_EQ(paragraphs[1], (HelpParagraph{{ansi("# esta linha é do texto"), ""}}));
  // A link without a label, [[PRODUTO]], shows its target as the text.
  EXPECT_EQ(paragraphs[2],
            (HelpParagraph{{"Volte ao ", ""}, {"PRODUTO", "PRODUTO"}, {ansi(" ou a [[ajuda|esta página"), ""}}));
  // The unclosed [[ajuda is not counted as a link.
  EXPECT_EQ(start->links(), (std::vector<std::string>{"NIVEL", "PRODUTO"}));
  EXPECT_TRUE(help.brokenLinks().empty());
}

TEST(HelpFile, ContextsMatchExactlyAndBrokenLinksAreListed) {
  const HelpFile help = HelpFile::parse("@topic ORDEM Ordem\nveja [[CRITERIO|critérios]]\n", "x");
  EXPECT_NE(help.topic("ORDEM"), nullptr);
  // Neither another letter case nor a shortened context finds the topic.
  EXPECT_EQ(help.topic("ordem"), nullptr);
  EXPECT_EQ(help.topic("ORDE"), nullptr);
  // Each entry names the topic holding the link, then the target that has no topic.
  EXPECT_EQ(help.brokenLinks(), (std::vector<std::string>{"ORDEM -> CRITERIO"}));
}

TEST(HelpFile, MalformedFilesAreRefusedWithFileAndLine) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"# ok\ntexto solto\n@topic A a\n", "QAV.HLP, linha 2"},
      {"@topic\n", "linha 1"},
      {"@topic A um\n@topic B dois\n@topic A tres\n", "contexto repetido A"},
  };
  for (const Case& c : cases) {
    try {
      HelpFile::parse(c.text, "QAV.HLP");
      // Reached only if parse accepts the text.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Error& error) {
      // Looks for a fragment, so the rest of the wording may change.
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

TEST(HelpFile, LoadReadsAFileAndNamesAMissingOne) {
  TempDir dir;
  const auto file = dir.write("QAV.HLP", sampleHelp);
  EXPECT_EQ(HelpFile::load(file).topics().size(), 3u);
  try {
    HelpFile::load(dir.path() / "NADA.HLP");
    ADD_FAILURE() << "a missing file was read";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              ansi("Arquivo de ajuda não encontrado: ") + text::shownPath(dir.path() / "NADA.HLP"));
  }
  EXPECT_THROW(HelpFile::load(dir.path()), Error);  // a directory is no help file
}

class HelpJumpTest : public ::testing::Test {
 protected:
  // Declared first, so the folder is removed only after the application and platform are gone.
  TempDir dir;
  ScriptedPlatform platform;
  Application app{platform};

  void SetUp() override {
    app.setTitle("qav94");
    dir.write("QAV.HLP", sampleHelp);
  }
  // The folder as the program spells it; tests append a backslash and the file name. The viewer
  // event repeats that spelling, while a missing-file message uses the form given by shownPath.
  std::string directoryText() const { return text::programPathText(dir.path()); }
};

TEST_F(HelpJumpTest, AKnownTopicOpensTheViewer) {
  app.setHelpFile(directoryText() + "\\QAV.HLP");
  app.helpJump("NIVEL");
  EXPECT_TRUE(platform.messages().empty());
  EXPECT_EQ(platform.events(), (std::vector<std::string>{"help " + directoryText() + "\\QAV.HLP NIVEL"}));
}

TEST_F(HelpJumpTest, AMissingFileOrTopicIsAPlainMessageAndTheViewerStaysShut) {
  app.setHelpFile(directoryText() + "\\AUSENTE.HLP");
  app.helpJump("ajuda");
  app.setHelpFile(directoryText() + "\\QAV.HLP");
  // This file exists, so here it is the topic lookup that fails.
  app.helpJump("GRAFICO");
  ASSERT_EQ(platform.messages().size(), 2u);
  EXPECT_EQ(platform.messages()[0].kind, MessageKind::Plain);
  EXPECT_EQ(platform.messages()[0].caption, "qav94");
  EXPECT_EQ(platform.messages()[0].text,
            ansi("Arquivo de ajuda não encontrado: ") + text::shownPath(dir.path() / "AUSENTE.HLP"));
  EXPECT_EQ(platform.messages()[1].text, ansi("Tópico de ajuda não encontrado: GRAFICO"));
  // Neither failed jump may leave a viewer event behind its message.
  EXPECT_TRUE(platform.events().empty());
}

}  // namespace
}  // namespace qav94::kit
