/*
 * Checks a table cursor over a small file: walking in file order, walking and searching through
 * the CODNOME index, and the messages given for misuse. The fixture writes the file and sets the
 * names but leaves the table closed, so a test can choose the index before or after opening. The
 * cursor is shared state: reading the rest of the table leaves it at the end, and a test must
 * position it again before the next read.
 */
#include "engine/table.hpp"

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

class TableTest : public ::testing::Test {
 protected:
  // The file is written in upper case and named in lower case, so opening relies on a match that
  // ignores case. The records are out of name order, with three equal names spread among them, so
  // that index order and file order give different answers.
  void SetUp() override {
    testing::writeTable(directory_ / "QAV941.DBF", {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}},
                        {
                            {"AC", "120000", "ACRE"},
                            {"AC", "120040", "XAPURI"},
                            {"AC", "120033", text::ansi("MÂNCIO LIMA")},
                            {"MG", "310010", "BOM JESUS"},
                            {"AC", "120034", "MANOEL URBANO"},
                            {"PI", "220010", "BOM JESUS"},
                            {"AC", "120020", text::ansi("BRASILÉIA")},
                            {"BA", "290010", "BOM JESUS"},
                        });
    table_.setTableName("qav941.dbf");
    table_.setDatabaseName(directory_.path());
  }

  // Field j of every record from the cursor on, joined by "/".
  std::string rest(std::size_t j) {
    // Starts at the current record and leaves the cursor at eof, so a second call gives "" unless
    // first() or findKey() comes between.
    std::string out;
    for (; !table_.eof(); table_.next()) {
      if (!out.empty()) out += '/';
      out += text::toUtf8(table_.fieldText(j));
    }
    return out;
  }

  // Takes a member function without arguments, such as &Table::open, and returns its error text in
  // UTF-8, or "(no error)" when it does not throw.
  std::string errorOf(void (Table::*operation)()) {
    try {
      (table_.*operation)();
    } catch (const EngineError& e) {
      return text::toUtf8(e.what());
    }
    return "(no error)";
  }

  // Declared before table_, so the table is destroyed first and the directory holding its file
  // afterwards.
  testing::ScratchDirectory directory_;
  Table table_;
};

TEST_F(TableTest, FileOrderWithoutAnIndex) {
  table_.open();
  EXPECT_EQ(table_.recordCount(), 8u);
  EXPECT_EQ(table_.fieldCount(), 3u);
  EXPECT_EQ(table_.fieldName(2), "NOME_ITEM");
  EXPECT_EQ(rest(1), "120000/120040/120033/310010/120034/220010/120020/290010");
}

// Comparing raw bytes would put "MÂNCIO LIMA" after "MANOEL URBANO"; with the accent ignored, C
// sorts before O. The three BOM JESUS records come out as MG, PI, BA, their order in the file,
// which shows that equal names are not sorted further by UF.
TEST_F(TableTest, CodnomeOrdersByNameAccentsAsideEqualNamesAdjacentInFileOrder) {
  table_.open();
  table_.setIndexName("CODNOME");  // after open, as the municipality loader does
  EXPECT_EQ(rest(2), "ACRE/BOM JESUS/BOM JESUS/BOM JESUS/BRASILÉIA/MÂNCIO LIMA/MANOEL URBANO/XAPURI");
  table_.first();
  EXPECT_EQ(rest(0), "AC/MG/PI/BA/AC/AC/AC/AC");
}

// A found key only moves the cursor within the index: from the first BOM JESUS the walk gives
// seven of the eight records, ACRE being the one before it.
TEST_F(TableTest, FindKeyPositionsOnTheFirstRecordOfTheName) {
  table_.setIndexName("CODNOME");
  table_.open();
  ASSERT_TRUE(table_.findKey("BOM JESUS"));
  EXPECT_EQ(rest(1), "310010/220010/290010/120020/120033/120034/120040");
  ASSERT_TRUE(table_.findKey(text::ansi("MÂNCIO LIMA  ")));  // trailing blanks aside
  EXPECT_EQ(table_.fieldText(1), "120033");
  ASSERT_TRUE(table_.findKey("XAPURI"));
  EXPECT_EQ(table_.fieldText(1), "120040");
  // A key must match the whole name, so the prefix "BOM" fails. Accents count here although the
  // sort order ignores them, so "MANCIO LIMA" fails too. The cursor remains on XAPURI, the last
  // key found.
  for (const std::string& absent :
       {std::string("BOM"), std::string("MANCIO LIMA"), std::string("ZZZ"), std::string("")}) {
    EXPECT_FALSE(table_.findKey(absent)) << absent;
    EXPECT_EQ(table_.fieldText(1), "120040") << "the cursor stays";
  }
}

// The steps build on one another: first a closed table, then an open one, then names that cannot
// be opened. An unknown index name is refused at once, even while the table is closed.
TEST_F(TableTest, FaultsAreEngineErrors) {
  EXPECT_THROW(table_.setIndexName("CODUF"), EngineError);
  try {
    table_.setIndexName("NOMES");
    ADD_FAILURE();
  } catch (const EngineError& e) {
    EXPECT_EQ(text::toUtf8(e.what()), "Índice desconhecido NOMES da tabela qav941.dbf (o único índice é CODNOME)");
  }
  EXPECT_EQ(errorOf(&Table::first), "A tabela qav941.dbf não está aberta");
  EXPECT_EQ(errorOf(&Table::next), "A tabela qav941.dbf não está aberta");

  table_.open();
  EXPECT_THROW(table_.findKey("ACRE"), EngineError);  // no index in use
  EXPECT_THROW(table_.fieldText(3), EngineError);
  table_.close();
  EXPECT_FALSE(table_.active());

  table_.setTableName("qav942.dbf");
  EXPECT_EQ(errorOf(&Table::open), "Tabela qav942.dbf não encontrada no diretório " + directory_.path().string());
  // A name with a path in it is refused as a name, with a different message from that for a
  // missing file.
  table_.setTableName("../QAV941.DBF");
  EXPECT_NE(errorOf(&Table::open).find("Nome de tabela inválido"), std::string::npos);

  // This table has no NOME_ITEM column, which CODNOME sorts by. While the table is closed the
  // index name is accepted, and the fault shows on open, which must leave the table inactive.
  testing::writeTable(directory_ / "SEMNOME.DBF", {{"UF", 'C', 2}}, {{"AC"}});
  table_.setTableName("SEMNOME.DBF");
  table_.setIndexName("CODNOME");
  EXPECT_EQ(errorOf(&Table::open), "Coluna desconhecida NOME_ITEM na tabela " + (directory_ / "SEMNOME.DBF").string());
  EXPECT_FALSE(table_.active());
  table_.setIndexName("");
  table_.open();
  // On an open table the missing column is reported straight away. The table must stay open on its
  // current record, with no half-set index that findKey could use.
  EXPECT_THROW(table_.setIndexName("CODNOME"), EngineError);
  EXPECT_THROW(table_.findKey("AC"), EngineError);  // still in file order, without the index
  EXPECT_EQ(table_.fieldText(0), "AC");
}

}  // namespace
}  // namespace qav94::engine
