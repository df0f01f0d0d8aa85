// Tables written by other tools, each read as the tool that wrote it reads it back, and the code
// pages and .cpg files they name.
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/dbf_file.hpp"
#include "engine/error.hpp"
#include "engine/query.hpp"
#include "tests/engine/foreign_query.hpp"
#include "tests/support/engine_error_text.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// Every record's first `width` fields as UTF-8 text, TAB-separated, one record a line.
std::string recordLines(const DbfFile& table, std::size_t width) {
  std::string out;
  for (std::size_t r = 0; r < table.recordCount(); ++r) {
    for (std::size_t f = 0; f < width; ++f) out += (f ? "\t" : "") + text::toUtf8(table.fieldText(r, f));
    out += '\n';
  }
  return out;
}

using qav94::testing::engineErrorOf;

TEST(ForeignTables, ReadAsTheToolThatWroteThemReadsThemBack) {
  const struct {
    std::string table;
    CodePage codePage;
    std::size_t fields;
    std::size_t width;  // the fields the tool's read-back holds
  } cases[] = {
      {"pydbf_cp860.dbf", CodePage::Dos860, 3, 3},
      {"pydbf_vfp.dbf", CodePage::WindowsAnsi, 9, 9},
      {"pydbf_doubles.dbf", CodePage::WindowsAnsi, 4, 4},
      {"gdal_utf8.dbf", CodePage::Utf8, 3, 2},
  };
  for (const auto& c : cases) {
    const DbfFile table = DbfFile::open(kFixtures / c.table);
    EXPECT_EQ(table.codePage(), c.codePage) << c.table;
    ASSERT_EQ(table.fields().size(), c.fields) << c.table;
    std::string stem = c.table.substr(0, c.table.size() - 4);
    EXPECT_EQ(recordLines(table, c.width), testing::readFile(kFixtures / (stem + ".expected"))) << c.table;
  }
}

TEST(ForeignTables, TheFoxProNullFlagsAreHiddenAndReadPerField) {
  const DbfFile table = DbfFile::open(kFixtures / "pydbf_vfp.dbf");
  std::vector<std::string> names;
  for (const Field& field : table.fields()) names.push_back(field.name + field.type);
  EXPECT_EQ(names, (std::vector<std::string>{"NOMEC", "ATIVOL", "NASCD", "VALORN", "QTDI", "AREAB", "PRECOY", "QUANDOT",
                                             "OBSM"}));
  // Record 3 holds null in NOME, ATIVO, NASC and VALOR; its other fields are values.
  const std::string_view record = table.record(2);
  std::string nulls;
  for (const Field& field : table.fields()) nulls += table.isNull(record, field) ? '1' : '0';
  EXPECT_EQ(nulls, "111100000");
}

// One character field holding `stored`, with language driver 0 and the given .cpg text.
std::string readWithCpg(const std::string& stored, const std::optional<std::string>& cpg, unsigned char driver = 0) {
  std::string bytes = testing::tableBytes({{"NOME", 'C', static_cast<std::uint8_t>(stored.size())}}, {{stored}});
  bytes[29] = static_cast<char>(driver);
  return text::toUtf8(DbfFile::fromBytes("t.dbf", bytes, cpg).fieldText(0, 0));
}

TEST(CodePageFile, NamesTheCodePage) {
  const struct {
    std::string cpg, stored, text;
  } cases[] = {
      {"UTF-8", "Cear\xC3\xA1", "Ceará"},
      {"utf8\r\n", "\xC3\x87\xC3\xA3o", "Ção"},
      {"\xEF\xBB\xBFUTF-8", "S\xC3\xA3o", "São"},
      {"CP850", "\xC7", "Ã"},
      {"850", "\xC7", "Ã"},
      {"860", "\x84", "ã"},
      {"IBM437", "\x87", "ç"},
      {"1252", "\xE3", "ã"},
      {"ANSI 1252", "\xE3", "ã"},
      {"ISO-8859-1", "\xE3", "ã"},
      {"88591", "\xE3", "ã"},
      {"LATIN1", "\xE3", "ã"},
  };
  for (const auto& c : cases) EXPECT_EQ(readWithCpg(c.stored, c.cpg), c.text) << c.cpg;
  // The .cpg file wins over a driver byte in the header: it is the more specific statement.
  EXPECT_EQ(readWithCpg("\xC3\x83", std::string("UTF-8"), 0x02), "Ã");
  EXPECT_EQ(readWithCpg("\xC7", std::string("CP850"), 0x57), "Ã");
  EXPECT_EQ(readWithCpg("\xC7", std::string(" "), 0x02), "Ã");  // a blank one names nothing
  EXPECT_EQ(readWithCpg("\xE3", std::nullopt), "ã");
  for (const int driver : {0x00, 0x57})
    EXPECT_EQ(engineErrorOf([&] { readWithCpg("A", std::string("KOI8-R"), static_cast<unsigned char>(driver)); }),
              "Tabela dBase inválida t.dbf: página de código \"KOI8-R\" do arquivo .cpg não suportada");
}

// Some tools leave the driver byte a Windows one (0x57) and write "UTF-8" in the .cpg: read by
// the byte, "Ceará" would show as "CearÃ\x81" and no WHERE would find it.
TEST_F(ForeignQueryTest, ACpgFileBesideADriverByteIsFollowed) {
  std::string bytes = testing::readFile(kFixtures / "gdal_utf8.dbf");
  bytes[29] = 0x57;
  testing::writeFile(directory_ / "cidades.dbf", bytes);
  copy("gdal_utf8.cpg", "cidades.cpg");
  EXPECT_EQ(answer("SELECT NOME FROM \"cidades.dbf\" WHERE NOME = \"Ceará\""), "Ceará");
  EXPECT_EQ(DbfFile::open(directory_ / "cidades.dbf").codePage(), CodePage::Utf8);
}

// Some tools leave the .cpg file empty: with no name in it, it names no code page and the table
// reads as if it had none (here: no language driver either, so Windows ANSI).
TEST(CodePageFile, AnEmptyOrBlankCpgFileIsAsNoFile) {
  for (const std::string cpg : {"", " ", "\r\n", " \t\n\n", "\xEF\xBB\xBF", "\xEF\xBB\xBF\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(cpg));
    EXPECT_EQ(readWithCpg("\xE3", cpg), "ã");
  }
  // An empty file beside a table on disk, as the query finds it.
  const testing::ScratchDirectory directory;
  std::string bytes = testing::tableBytes({{"NOME", 'C', 8}}, {{"S\xE3o"}});
  bytes[29] = 0;
  testing::writeFile(directory / "t.dbf", bytes);
  testing::writeFile(directory / "T.CPG", "");
  Query query;
  query.sql() = {text::ansi("SELECT NOME FROM \"t.dbf\" WHERE NOME = \"São\"")};
  query.setDatabaseName(directory.path());
  query.open();
  ASSERT_EQ(query.recordCount(), 1u);
  query.first();
  EXPECT_EQ(text::toUtf8(query.fieldText(0)), "São");
}

// A .cpg beside the table that is no file is refused by name; a FIFO is not waited on.
TEST(CodePageFile, ACpgThatIsNoFileIsRefusedByName) {
  const testing::ScratchDirectory directory;
  std::string bytes = testing::tableBytes({{"NOME", 'C', 8}}, {{"SAFRA"}});
  bytes[29] = 0;  // no language driver: the code page is looked for beside the table
  testing::writeFile(directory / "t.dbf", bytes);
  testing::writeFile(directory / "f.dbf", bytes);
  std::filesystem::create_directory(directory / "T.CPG");
  ASSERT_EQ(::mkfifo((directory / "f.cpg").c_str(), 0600), 0);
  for (const std::string table : {"t", "f"}) {
    Query query;
    query.sql() = {"SELECT NOME FROM \"" + table + ".dbf\""};
    query.setDatabaseName(directory.path());
    const std::string cpg = (directory / (table == "t" ? "T.CPG" : "f.cpg")).string();
    EXPECT_EQ(engineErrorOf([&] { query.open(); }), cpg + " não é um arquivo");
  }
}

TEST(CodePageFile, ALetterCutInTwoByTheFieldsWidthIsDropped) {
  const struct {
    std::string stored, text;
  } cases[] = {
      {"Cear\xC3", "Cear"},                 // two-byte letter, its second byte cut
      {"Ce\xE2\x82", "Ce"},                // three-byte letter, one byte cut
      {"C\xF0\x9F\x98", "C"},             // four-byte letter, one byte cut
      {"Cear\xC3\xA1", "Ceará"},           // whole: nothing dropped
      {"Cea\xC3\xA1\xC3", "Ceaá"},        // whole letter, then a cut one
  };
  for (const auto& c : cases) {
    std::string bytes = testing::tableBytes({{"NOME", 'C', static_cast<std::uint8_t>(c.stored.size())}}, {{c.stored}});
    bytes[29] = 0;
    EXPECT_EQ(text::toUtf8(DbfFile::fromBytes("t.dbf", bytes, "UTF-8").fieldText(0, 0)), c.text) << c.text;
  }
  // A stray continuation byte at the end is no cut letter: still refused.
  std::string bytes = testing::tableBytes({{"NOME", 'C', 5}}, {{"Cear\xA1"}});
  bytes[29] = 0;
  EXPECT_EQ(engineErrorOf([&] { DbfFile::fromBytes("t.dbf", bytes, "UTF-8"); }),
            "Texto UTF-8 inválido no campo NOME do registro 1 da tabela t.dbf");
}

TEST(CodePageFile, AUtf8ValueWithoutAWindows1252LetterIsAnErrorNamingFieldAndRecord) {
  const auto table = [](const std::string& second) {
    std::string bytes =
        testing::tableBytes({{"UF", 'C', 2}, {"NOME", 'C', 12}}, {{"AC", "Cear\xC3\xA1"}, {"PR", second}});
    bytes[29] = 0;  // no language driver: the .cpg file names the code page
    return bytes;
  };
  // clang-format off
  EXPECT_EQ(engineErrorOf([&] { DbfFile::fromBytes("t.dbf", table("\xC5\x81\xC3\xB3" "d\xC5\xBA"), "UTF-8"); }),
            "Caractere U+0141 sem equivalente em Windows-1252 no campo NOME do registro 2 da tabela t.dbf");
  // clang-format on
  EXPECT_EQ(engineErrorOf([&] { DbfFile::fromBytes("t.dbf", table("Cear\xE1"), "UTF-8"); }),
            "Texto UTF-8 inválido no campo NOME do registro 2 da tabela t.dbf");
  // A sequence cut short before the field's end is not a letter either.
  EXPECT_EQ(engineErrorOf([&] { DbfFile::fromBytes("t.dbf", table("Cear\xC3"), "UTF-8"); }),
            "Texto UTF-8 inválido no campo NOME do registro 2 da tabela t.dbf");
  // A field the reader does not hold is not converted, so it cannot fail.
  const testing::ScratchDirectory directory;
  testing::writeFile(directory / "t.dbf", table("\xC5\x81"));
  testing::writeFile(directory / "T.cpg", "UTF-8");
  const DbfFile ufOnly = DbfFile::open(directory / "t.dbf", [](const DbfFile&) { return std::vector<std::size_t>{0}; });
  EXPECT_EQ(ufOnly.fieldText(1, 0), "PR");
}

// A table re-saved by another tool may gain a field of a type the engine has no text for. The
// table must still answer what the program asks of its other fields; only what asks for that
// field is refused, by its name, its type and the table.
TEST(UnreadableFields, OnlyWhatAsksForThemIsRefused) {
  const struct {
    char type;
    std::uint8_t length;
    const char* what;
  } kinds[] = {
      {'Q', 10, "varbinary"}, {'G', 4, "general"}, {'G', 10, "dBase general"},
      {'P', 4, "picture"},    {'W', 4, "blob"},    {'B', 10, "dBase binary memo"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    const std::string stored(kind.length, '7');  // what the other tool keeps there, for no reader here
    const testing::Rows rows = {{"AC", stored, "12", "ACRE"}, {"AM", stored, "13", "AMAZONAS"}};
    const testing::ScratchDirectory directory;
    const auto file = directory / "T.DBF";
    testing::writeFile(file, testing::withType(testing::tableBytes({{"UF", 'C', 2},
                                                                    {"FOTO", 'C', kind.length},
                                                                    {"COD", 'N', 6},
                                                                    {"NOME", 'C', 10}},
                                                                   rows),
                                               1, kind.type));
    const std::string refusal = "O campo FOTO da tabela " + file.string() + " é do tipo " + kind.type +
                                ", que o programa não lê";

    Query query;
    query.setDatabaseName(directory.path());
    const auto answer = [&query](const std::string& statement) {
      query.close();
      query.sql() = {statement};
      try {
        query.open();
      } catch (const EngineError& e) {
        return text::toUtf8(e.what());
      }
      std::string out;
      for (query.first(); !query.eof(); query.next()) {
        for (std::size_t j = 0; j < query.fieldCount(); ++j) out += (j ? "," : "") + query.fieldText(j);
        out += ';';
      }
      return out;
    };
    EXPECT_EQ(answer("SELECT UF, NOME FROM \"T.DBF\" WHERE COD > 12 ORDER BY NOME DESC"), "AM,AMAZONAS;");
    // The program's widened request: every field it can read, in their order.
    EXPECT_EQ(answer("SELECT * FROM \"T.DBF\""), "AC,12,ACRE;AM,13,AMAZONAS;");
    EXPECT_EQ(query.fieldName(1), "COD");
    for (const std::string statement : {"SELECT UF, FOTO FROM \"T.DBF\"", "SELECT UF FROM \"T.DBF\" WHERE FOTO = \"x\"",
                                        "SELECT UF FROM \"T.DBF\" WHERE COD > 0 AND FOTO > 1",
                                        "SELECT UF FROM \"T.DBF\" ORDER BY FOTO"})
      EXPECT_EQ(answer(statement), refusal) << statement;

    // Read whole, the table holds the field but gives no text for it.
    const DbfFile whole = DbfFile::open(file);
    EXPECT_EQ(whole.fieldText(1, 3), "AMAZONAS");
    EXPECT_EQ(engineErrorOf([&] { whole.fieldText(0, 1); }), refusal);
    EXPECT_EQ(engineErrorOf([&] { whole.fieldBytes(0, 1); }), refusal);
    EXPECT_EQ(engineErrorOf([&] { DbfFile::open(file, [](const DbfFile&) { return std::vector<std::size_t>{0, 1}; }); }),
              refusal);
  }
}

}  // namespace
}  // namespace qav94::engine
