/*
 * Writes tables with DbfWriter into scratch directories and checks the resulting bytes, the
 * refusals and what is left on disk. A writer takes its fields at construction and rows through
 * addRecord; the table is complete once finish or the destructor has run, so the tests read a file
 * after one of these. Expected messages with accents are converted to ANSI, the encoding of the
 * EngineError texts. The last test checks the survey's column layout, which supplies field
 * definitions for such a table.
 */
#include "engine/dbf_writer.hpp"

#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "request/survey_layout.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

using testing::ScratchDirectory;

// A fixed date keeps the header bytes predictable; without one the writer uses the current day.
constexpr std::chrono::year_month_day kSurveyYearEnd{std::chrono::year(1994), std::chrono::December,
                                                     std::chrono::day(31)};

// Goes through unsigned char because a plain char may be signed, and a byte such as 0xFF would
// then widen to a huge unsigned value.
unsigned byteAt(const std::string& bytes, std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); }
unsigned word16(const std::string& bytes, std::size_t i) { return byteAt(bytes, i) | byteAt(bytes, i + 1) << 8; }

TEST(DbfWriter, WritesADbase3TableByteForByte) {
  const ScratchDirectory directory;
  {
    // The inner block ends the writer's life before the file is read, and its destructor completes
    // the table.
    DbfWriter writer(directory / "t.dbf", {{"UF", 'C', 2}, {"COD_ITEM", 'N', 6}, {"QT504", 'N', 9, 2}}, kSurveyYearEnd);
    for (const auto& row : testing::Rows{{"AC", "120000", "12.5"}, {"", "", "-3"}, {text::ansi("Ç"), "7", ""}})
      writer.addRecord(row);
  }
  const std::string bytes = testing::readFile(directory / "t.dbf");
  const std::size_t headerLength = 32 + 3 * 32 + 1;
  const std::size_t recordLength = 1 + 2 + 6 + 9;
  // With three fields the header takes 129 bytes; three records of 18 and the end mark bring the
  // file to 184.
  ASSERT_EQ(bytes.size(), headerLength + 3 * recordLength + 1);
  EXPECT_EQ(byteAt(bytes, 0), 0x03u);
  EXPECT_EQ(byteAt(bytes, 1), 94u);  // 1994-12-31
  EXPECT_EQ(byteAt(bytes, 2), 12u);
  EXPECT_EQ(byteAt(bytes, 3), 31u);
  EXPECT_EQ(byteAt(bytes, 4), 3u);  // record count
  EXPECT_EQ(word16(bytes, 8), headerLength);
  EXPECT_EQ(word16(bytes, 10), recordLength);
  EXPECT_EQ(byteAt(bytes, 29), 0x03u);  // Windows ANSI
  // Descriptors start at 32, 64 and 96. Within one, the name takes 11 bytes padded with NULs, the
  // type is at 11, the length at 16 and the decimals at 17.
  EXPECT_EQ(bytes.substr(64, 11), std::string("COD_ITEM\0\0\0", 11));
  EXPECT_EQ(bytes[64 + 11], 'N');
  EXPECT_EQ(byteAt(bytes, 96 + 16), 9u);
  EXPECT_EQ(byteAt(bytes, 96 + 17), 2u);
  EXPECT_EQ(byteAt(bytes, headerLength - 1), 0x0Du);
  // clang-format off
  EXPECT_EQ(bytes.substr(headerLength, 3 * recordLength),
            " AC" "120000" "    12.50"
            "   " "      " "    -3.00"
            " \xC7 " "     7" "         ");
  // clang-format on
  EXPECT_EQ(byteAt(bytes, bytes.size() - 1), 0x1Au);
}

// The system clock counts in UTC, so this is the UTC day, not the local one.
std::chrono::year_month_day today() { return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()); }

TEST(DbfWriter, TheDateOfLastUpdateIsTodayUnlessGiven) {
  // The day is taken before and after the write, so a run that crosses midnight still passes.
  const std::chrono::year_month_day before = today();
  const std::string bytes = testing::tableBytes({{"UF", 'C', 2}}, {{"AC"}});
  const std::chrono::year_month_day after = today();
  const std::chrono::year_month_day written{std::chrono::year(1900 + static_cast<int>(byteAt(bytes, 1))),
                                            std::chrono::month(byteAt(bytes, 2)), std::chrono::day(byteAt(bytes, 3))};
  EXPECT_TRUE(written == before || written == after);

  const ScratchDirectory directory;
  using namespace std::chrono;
  // The header keeps the year as one byte counted from 1900, which allows 1900 to 2155. The first
  // two dates lie just outside that range; the third has a valid year but a day that does not
  // exist.
  for (const year_month_day date : {year(1899) / December / 31, year(2156) / January / 1, year(1994) / February / 30}) {
    EXPECT_THROW(DbfWriter(directory / "t.dbf", {{"UF", 'C', 2}}, date), EngineError) << static_cast<int>(date.year());
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
  }
  DbfWriter last(directory / "t.dbf", {{"UF", 'C', 2}}, year(2155) / December / 31);
  last.finish();
  EXPECT_EQ(byteAt(testing::readFile(directory / "t.dbf"), 1), 255u);
}

// A value is refused, not cut or rounded: "1.125" would lose a digit in a field with two decimals.
// A row must also have as many values as the table has fields.
TEST(DbfWriter, RefusesValuesThatDoNotFit) {
  const std::vector<FieldSpec> fields = {{"NOME", 'C', 4}, {"V", 'N', 6, 2}};
  const struct {
    std::vector<std::string> values;
    std::string message;
  } cases[] = {
      {{"ACRES", "1"}, text::ansi("Valor \"ACRES\" não cabe no campo NOME")},
      {{"A", "1000"}, text::ansi("Valor \"1000\" não cabe no campo V")},  // 1000.00 is 7 characters
      {{"A", "1.125"}, text::ansi("Valor \"1.125\" não cabe no campo V")},
      {{"A", "12,5"}, text::ansi("Valor \"12,5\" não é um número (campo V)")},
      {{"A"}, text::ansi("Registro com 1 valores para 2 campos")},
  };
  for (const auto& c : cases) {
    const ScratchDirectory directory;
    DbfWriter writer(directory / "t.dbf", fields);
    try {
      writer.addRecord(c.values);
      ADD_FAILURE() << c.message;
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Two decimals need a width of at least 4, for a digit, the point and the decimals, so N 3,2 is
// too short. A repeated name is refused even when the types differ.
TEST(DbfWriter, RefusesFieldsDbaseCannotHold) {
  const struct {
    std::vector<FieldSpec> fields;
    std::string message;
  } cases[] = {
      {{}, "Tabela sem campos"},
      {{{"", 'C', 1}}, "com nome vazio"},
      {{{"NOME_DO_ITEM", 'C', 1}}, "de mais de 10 caracteres"},
      {{{"NO-ME", 'C', 1}}, text::ansi("caractere inválido no nome")},
      {{{"A", 'C', 0}}, "de comprimento zero"},
      {{{"A", 'D', 8}}, text::ansi("tipo não suportado")},
      {{{"A", 'C', 5, 2}}, text::ansi("não tem casas decimais")},
      {{{"A", 'N', 3, 2}}, "curto demais"},
      {{{"A", 'C', 1}, {"A", 'N', 1}}, "Campo repetido: A"},
  };
  for (const auto& c : cases) {
    const ScratchDirectory directory;
    try {
      DbfWriter writer(directory / "t.dbf", c.fields);
      ADD_FAILURE() << c.message;
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // A refused definition must leave no file behind, not even an empty one.
    EXPECT_TRUE(std::filesystem::is_empty(directory.path())) << c.message;
  }
}

TEST(DbfWriter, RefusesARecordLongerThanDbaseAllows) {
  std::vector<FieldSpec> fields;
  // The record length is a 16-bit header value, at most 65535, and 257 * 255 + 1 is one more.
  // Dropping one field below gives 256 * 255 + 1 = 65281, which fits.
  for (int i = 0; i < 257; ++i)
    fields.push_back({std::string(1, 'F').append(std::to_string(i)), 'C', 255});  // 65 536 bytes with the flag
  const ScratchDirectory directory;
  try {
    DbfWriter writer(directory / "t.dbf", fields);
    ADD_FAILURE();
  } catch (const EngineError& e) {
    const std::string table = (directory / "t.dbf").string();
    EXPECT_EQ(text::toUtf8(e.what()), "Registro longo demais para uma tabela dBase: " + table);
  }
  fields.pop_back();
  EXPECT_NO_THROW(DbfWriter(directory / "t.dbf", fields));
}

TEST(DbfWriter, NothingIsAddedAfterFinish) {
  const ScratchDirectory directory;
  DbfWriter writer(directory / "t.dbf", {{"UF", 'C', 2}});
  writer.finish();
  // A second finish does nothing: the size checked below has one end mark after the 65-byte
  // header.
  writer.finish();
  EXPECT_THROW(writer.addRecord({"AC"}), EngineError);
  EXPECT_EQ(testing::readFile(directory / "t.dbf").size(), 32u + 32 + 1 + 1);
}

TEST(DbfWriter, AFailedWriteLeavesTheOldTableUntouched) {
  const ScratchDirectory directory;
  const auto target = directory / "QAV941.DBF";
  testing::writeFile(target, "old table");
  try {
    DbfWriter writer(target, {{"UF", 'C', 2}});
    writer.addRecord({"AC"});
    writer.addRecord({"ACRE"});  // throws while the writer is alive
  } catch (const EngineError&) {
  }
  // The target keeps its old content until a table is completed. After a failed addRecord the
  // destructor must discard the new table, where it would otherwise finish it.
  EXPECT_EQ(testing::readFile(target), "old table");
  // The old table is the sole entry, so no partly written file remains beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

TEST(DbfWriter, TheDestructorFinishesAWriteLeftOpen) {
  const ScratchDirectory directory;
  {
    DbfWriter writer(directory / "t.dbf", {{"UF", 'C', 2}});
    writer.addRecord({"AC"});
  }
  const std::string bytes = testing::readFile(directory / "t.dbf");
  EXPECT_EQ(byteAt(bytes, 4), 1u);
  EXPECT_EQ(byteAt(bytes, bytes.size() - 1), 0x1Au);
}

TEST(DbfWriter, AMissingDirectoryIsAnError) {
  const ScratchDirectory directory;
  EXPECT_THROW(DbfWriter(directory / "absent" / "t.dbf", {{"UF", 'C', 2}}), EngineError);
}

TEST(SurveyLayout, ColumnsFollowTheProductTable) {
  const std::vector<std::string> names = request::survey::columnNames();
  ASSERT_EQ(names.size(), 251u);
  EXPECT_EQ(names[0], "UF");
  EXPECT_EQ(names[2], "NOME_ITEM");
  EXPECT_EQ(names[3], "AP401");
  EXPECT_EQ(names[4], "AC401");
  EXPECT_EQ(names[7], "AP701");
  // Three leading columns are followed by groups of four, so product n starts at 3 + 4 * (n - 1),
  // and the 25th at 99.
  EXPECT_EQ(names[99], "AP309");  // the 25th product
  EXPECT_EQ(names[250], "PR317");
  // Names must be unique, since DbfWriter refuses a repeated field.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  const std::vector<FieldSpec> fields = request::survey::tableFields();
  // Stops the test on a mismatch, because the loop below indexes both lists together.
  ASSERT_EQ(fields.size(), names.size());
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].name, names[i]);
  EXPECT_EQ(fields[1].type, 'N');
  EXPECT_EQ(fields[1].length, 6);
  EXPECT_EQ(fields[2].length, 35);
  EXPECT_EQ(fields[250].length, 15);
  EXPECT_EQ(fields[250].decimals, 2);
}

}  // namespace
}  // namespace qav94::engine
