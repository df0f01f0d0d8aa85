// The help file beside the program: a topic for every help context the windows jump to, all
// reachable from the toolbar's topic.

#include <algorithm>
#include <filesystem>

#include "kit/help_file.hpp"
#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

// Loads the help file from the data directory anew in each test and holds it against this one list
// of contexts. The first test compares the list with the topics in the file, and the second walks
// it from the toolbar's topic, ajuda, outward and back again.
const std::vector<std::string> kContexts{"ajuda",    "NIVEL", "UNIDADE", "MUNICIPIO", "VARIAVEL", "PRODUTO",
                                         "CRITERIO", "ORDEM", "ROTEIRO", "RESULTADO", "GRAFICO"};

kit::HelpFile programHelp() { return kit::HelpFile::load(std::filesystem::path(QAV94_DATA_DIR) / "QAV.HLP"); }

TEST(HelpContentTest, HoldsATopicWithTextForEveryContextAndNothingElse) {
  const kit::HelpFile help = programHelp();
  std::vector<std::string> contexts;
  for (const kit::HelpTopic& topic : help.topics()) {
    contexts.push_back(topic.context);
    EXPECT_FALSE(topic.title.empty()) << topic.context;
    EXPECT_GE(topic.paragraphs().size(), 3u) << topic.context;
  }
  // The vectors are compared whole, so a missing, extra, repeated or reordered topic fails; a new
  // topic needs its context at the same position in kContexts.
  EXPECT_EQ(contexts, kContexts);
  EXPECT_TRUE(help.brokenLinks().empty());
}

TEST(HelpContentTest, TheToolbarTopicLeadsToEveryOtherAndEachLeadsBack) {
  const kit::HelpFile help = programHelp();
  const std::vector<std::string> fromStart = help.topic("ajuda")->links();
  for (const std::string& context : kContexts) {
    // The walk starts at ajuda, which needs no link to itself.
    if (context == "ajuda") continue;
    EXPECT_TRUE(std::find(fromStart.begin(), fromStart.end(), context) != fromStart.end()) << "no link to " << context;
    const std::vector<std::string> back = help.topic(context)->links();
    EXPECT_TRUE(std::find(back.begin(), back.end(), "ajuda") != back.end()) << "no way back from " << context;
  }
}

TEST(HelpContentTest, TextIsDecodedToProgramText) {
  const kit::HelpFile help = programHelp();
  // The two accented letters make this depend on the decoding, since plain ASCII would match
  // either way.
  EXPECT_EQ(help.topic("NIVEL")->title, line("Nível geográfico"));
}

}  // namespace
}  // namespace qav94::program::test
