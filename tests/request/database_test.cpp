/*
 * Opens a small table through Query and through Table, in a directory whose name differs between
 * the program's text and the host's path. The fixture writes the table under the host path and
 * hands the program text to the objects under test, so a missing conversion would leave the table
 * unfound.
 */
#include "request/database.hpp"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::request {
namespace {

using qav94::testing::ScratchDirectory;

// A directory whose name is not ASCII: program text and host path differ there.
class DatabaseTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  // The members are initialized in this order, each from the one before, so they must not be
  // rearranged.
  std::filesystem::path directory = scratch / "Produção";
  std::string directoryText = text::fromUtf8(directory.string());

  void SetUp() override {
    std::filesystem::create_directories(directory);
    qav94::testing::writeTable(directory / "QAV941.DBF", {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"NOME_ITEM", 'C', 35}},
                               {{"AC", "120000", "ACRE"}, {"AC", "120040", "RIO BRANCO"}});
  }
};

TEST_F(DatabaseTest, TheQueryFindsItsTableInTheDirectoryNamedAsProgramText) {
  Query query;
  query.setDatabaseName(directoryText);
  EXPECT_EQ(query.databaseName(), directoryText);
  // Both records have a UF, so the code alone decides and RIO BRANCO remains.
  query.sql() = {"SELECT ", "NOME_ITEM", "FROM ", "\"QAV941.DBF\"", "WHERE", "( COD_ITEM=120040 AND UF <> \" \")"};
  query.open();
  ASSERT_EQ(query.recordCount(), 1u);
  EXPECT_EQ(query.fieldText(0), "RIO BRANCO");
}

TEST_F(DatabaseTest, TheTableTakesBackslashesAsTheProgramWritesThem) {
  std::string windowsStyle = directoryText;
  std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
  Table table;
  // The name is in lower case although the file was written in upper case, so the lookup must
  // ignore case.
  table.setTableName("qav941.dbf");
  table.setDatabaseName(windowsStyle);
  table.setIndexName("CODNOME");
  table.open();
  EXPECT_EQ(table.recordCount(), 2u);
  EXPECT_EQ(table.fieldText(2), "ACRE");
}

TEST_F(DatabaseTest, TheCurrentDirectoryIsProgramText) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  const std::string current = currentDirectory();
  // Restored before the checks, so a failing one does not leave later tests in the scratch
  // directory.
  std::filesystem::current_path(before);
  EXPECT_EQ(text::hostPath(current), std::filesystem::canonical(directory));
  EXPECT_TRUE(current.ends_with(text::ansi("Produção"))) << current;  // one byte a letter, no final separator
}

}  // namespace
}  // namespace qav94::request
