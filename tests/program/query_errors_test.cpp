// A query the engine cannot run, or that stops on the way, leaves the toolbar as it was, loses
// nothing of the request and lets the error reach the error box.

#include <fstream>
#include <functional>

#include "query_fixture.hpp"

namespace qav94::program::test {
namespace {

const std::vector<engine::FieldSpec> kFewFields = {{"UF", 'C', 2},
                                                   {"COD_ITEM", 'N', 6},
                                                   {"NOME_ITEM", 'C', 35},
                                                   {"QT504", 'N', 15, 2}};

class QueryErrorTest : public QueryTest {
 protected:
  // Every list of the request, to compare before and after.
  std::vector<std::vector<std::string>> requestLists() const {
    return {program.FNIVEL.ListBox1.items(), program.FNIVEL.ListBox2.items(),    program.FVARIA.ListBox2.items(),
            program.Fprod.ListBox2.items(),  program.FCRITERIO.ListBox1.items(), program.FCRITERIO.ListBox4.items(),
            program.FORDEM.ListBox2.items()};
  }

  void chooseAcreRequest() {
    chooseAcreTotal();
    chooseVariables({kUf, kCode, kName, kQuantity});
    chooseProducts({"504"});
    chooseOrdering({measureLine(kQuantity, "504")}, false);
  }

  void overwrite(const std::string& name, std::streamoff offset, const std::string& bytes) {
    std::fstream file(tables / name, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(QueryErrorTest, AnEngineErrorRestoresTheToolbarAndReachesTheErrorBox) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string inMessage;  // a piece of the engine's message
  };
  const std::vector<Case> cases = {
      {"MissingTable", [] {}, "QAV942.DBF"},
      {"CorruptTable",
       [this] {
         writeAcreTables();
         overwrite("QAV942.DBF", 4, std::string(4, '\xff'));  // a record count far beyond the file
       },
       "QAV942.DBF"},
      {"UnknownColumnInACriterion",
       [this] {
         writeAcreTables();
         program.FCRITERIO.ListBox1.add("XX-NADA > 1              ");
         program.FCRITERIO.ListBox4.add("XX999 > 1              ");
       },
       "XX999"},
      // The statement runs; a stored value the field cannot hold stops the grid's fill.
      {"UnreadableValueWhileFilling",
       [this] {
         qav94::testing::writeTable(tables / "QAV942.DBF", kFewFields, {{"AC", "120000", "ACRE", "1"}});
         overwrite("QAV942.DBF", 32 + 32 * 4 + 1 + 1 + 2 + 6 + 35, "  not a number ");
       },
       "QT504"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(tables / "QAV941.DBF");
    std::filesystem::remove(tables / "QAV942.DBF");
    program.FCRITERIO.ListBox1.clear();
    program.FCRITERIO.ListBox4.clear();
    program.FNIVEL.ListBox1.clear();
    program.FNIVEL.ListBox2.clear();
    chooseAcreRequest();
    c.prepare();
    const auto before = requestLists();
    platform.clearRecords();

    runQuery();

    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].kind, kit::MessageKind::Error);
    EXPECT_NE(platform.messages()[0].text.find(c.inMessage), std::string::npos) << platform.messages()[0].text;
    EXPECT_FALSE(resultShown());
    expectToolbarRestored();
    EXPECT_EQ(requestLists(), before);
  }

  // Once the tables are sound the same request runs.
  program.FCRITERIO.ListBox1.clear();
  program.FCRITERIO.ListBox4.clear();
  writeAcreTables();
  platform.clearRecords();
  runQuery();
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(resultShown());
  EXPECT_EQ(grid().rowCount(), 3);
}

// The item lines hold an entry without its condition: nothing to ask the engine.
TEST_F(QueryErrorTest, NoGeographicConditionIsRefusedWithTheToolbarBack) {
  writeAcreTables();
  chooseAcreRequest();
  program.FNIVEL.ListBox1.clear();
  runQuery();
  EXPECT_EQ(messages(), std::vector<std::string>{line("Selecione primerio, o nivel geográfico")});
  EXPECT_FALSE(resultShown());
  EXPECT_TRUE(sqlLines().empty());
  expectToolbarRestored();
}

}  // namespace
}  // namespace qav94::program::test
