// Forms other tools write that the survey's own tables never hold: field names with any letter,
// long Clipper text, Visual FoxPro varchar, empty dates as zeros, DOS letters Windows-1252 lacks.
#include <gtest/gtest.h>

#include "engine/dbf_file.hpp"
#include "tests/engine/foreign_query.hpp"
#include "tests/support/engine_error_text.hpp"

namespace qav94::engine {
namespace {

using qav94::testing::engineErrorOf;

std::vector<std::string> fieldNames(const DbfFile& table) {
  std::vector<std::string> names;
  for (const Field& field : table.fields()) names.push_back(text::toUtf8(field.name));
  return names;
}

// ogr2ogr writes a CSV header's names as they are, through the table's code page.
TEST_F(ForeignQueryTest, FieldNamesWithAnyLetterAreReadThroughTheCodePage) {
  for (const std::string stem : {"gdal_names_utf8", "gdal_names_cp850"}) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(fieldNames(DbfFile::open(kFixtures / (stem + ".dbf"))),
              (std::vector<std::string>{"UF", "MUNICÍPIO", "ÁREA", "NOME MUN"}));
  }
  copy("gdal_names_utf8.dbf", "U.DBF");
  copy("gdal_names_utf8.cpg", "U.CPG");
  copy("gdal_names_cp850.dbf", "D.DBF");
  for (const std::string table : {"U.DBF", "D.DBF"}) {
    SCOPED_TRACE(table);
    // A name the dialect can write is named, in either case; one it cannot is reached by "*".
    EXPECT_EQ(answer("SELECT ÁREA, UF FROM \"" + table + "\" WHERE município = 160005 ORDER BY Área"), "0,AP");
    EXPECT_EQ(answer("SELECT * FROM \"" + table + "\" WHERE MUNICÍPIO = 160005"), "AP,160005,0,ÁGUA BRANCA");
    EXPECT_EQ(answer("SELECT NOME FROM \"" + table + "\""),
              "Coluna desconhecida NOME na tabela " + (directory_ / table).string());
  }
}

TEST(ForeignFieldNames, OnlyEmptyNamesAndControlBytesAreRefused) {
  const auto namesOf = [](const std::string& name, std::optional<std::string> cpg) {
    std::string bytes = testing::tableBytes({{"X", 'C', 2}, {"COD", 'N', 3}}, {{"AC", "1"}});
    bytes.replace(32, 11, name + std::string(11 - name.size(), '\0'));
    bytes[29] = cpg ? 0 : 0x02;  // DOS 850 unless the .cpg names one
    return fieldNames(DbfFile::fromBytes("t.dbf", bytes, std::move(cpg)));
  };
  const std::vector<std::string> cod = {"COD"};
  EXPECT_EQ(namesOf("\xB5REA", std::nullopt)[0], "ÁREA");
  EXPECT_EQ(namesOf("NOME MUN  ", std::nullopt)[0], "NOME MUN");        // trailing blanks as padding
  EXPECT_EQ(namesOf("\xC3\x81REAPLANT\xC3", "UTF-8")[0], "ÁREAPLANT");  // a letter cut by the 10 bytes
  EXPECT_EQ(namesOf("A-B.C", std::nullopt)[0], "A-B.C");
  for (const auto& [name, fault] : std::vector<std::pair<std::string, std::string>>{
           {"   ", "campo 1 sem nome"},
           {"NO\x1b[2J", "campo 1 com caractere de controle 0x1B no nome"},
           {"A\x7f", "campo 1 com caractere de controle 0x7F no nome"},
       })
    EXPECT_EQ(engineErrorOf([&] { namesOf(name, std::nullopt); }), "Tabela dBase inválida t.dbf: " + fault) << fault;
  // The five bytes Windows-1252 leaves undefined are C1 controls.
  EXPECT_EQ(engineErrorOf([&] { namesOf("A\xC2\x9D", "UTF-8"); }),
            "Tabela dBase inválida t.dbf: campo 1 com caractere de controle 0x9D no nome");
}

// python3-dbf writes a DOS 437 record with "│ α≤": as "?" it would read, and match "?", as another
// text. Like a UTF-8 letter without a Windows-1252 byte, it is an error naming where it is.
TEST_F(ForeignQueryTest, ADosLetterWithoutAWindows1252LetterIsAnErrorNamingFieldAndRecord) {
  copy("pydbf_cp437_box.dbf", "BOX.DBF");
  const std::string refusal =
      "Caractere U+2502 sem equivalente em Windows-1252 no campo NOME do registro 2 da tabela " +
      (directory_ / "BOX.DBF").string();
  EXPECT_EQ(engineErrorOf([&] { DbfFile::open(directory_ / "BOX.DBF"); }), refusal);
  EXPECT_EQ(answer("SELECT COD FROM \"BOX.DBF\" WHERE NOME = \"?\""), refusal);
  // What does not read the field cannot fail on it.
  EXPECT_EQ(answer("SELECT COD FROM \"BOX.DBF\" WHERE COD > 120030"), "120031/120060");
}

// Clipper and Harbour keep a character field's length above 255 in two bytes: the length and,
// as its high byte, the decimal count.
TEST_F(ForeignQueryTest, AClipperTextLongerThan255IsRead) {
  const DbfFile table = DbfFile::open(kFixtures / "pydbf_clipper.dbf");
  ASSERT_EQ(table.fields().size(), 2u);
  EXPECT_EQ(table.fields()[0].length, 300);
  EXPECT_EQ(table.fields()[0].decimals, 0);
  std::string lines;
  for (std::size_t r = 0; r < table.recordCount(); ++r)
    lines += text::toUtf8(table.fieldText(r, 0)) + "\t" + table.fieldText(r, 1) + "\n";
  EXPECT_EQ(lines, testing::readFile(kFixtures / "pydbf_clipper.expected"));
  copy("pydbf_clipper.dbf", "CLP.DBF");
  EXPECT_EQ(answer("SELECT COD FROM \"CLP.DBF\" WHERE NOME < \"S\""), "120040");
  EXPECT_EQ(answer("SELECT COD FROM \"CLP.DBF\" ORDER BY NOME DESC"), "120060/120040");
}

// No tool at hand writes Visual FoxPro varchar, so the header is built here. A varchar shorter
// than its field has its length in the last byte and its bit among the null flags set; the bit
// comes before the field's null bit, so the fields after it read their own bits.
TEST_F(ForeignQueryTest, AFoxProVarcharReadsAsTextOfItsLength) {
  // NOTA: bits 0 (shorter) and 1 (null); QTD: bit 2 (null); FLAGS is the null flags field.
  std::string bytes = testing::tableBytes({{"NOTA", 'C', 6}, {"QTD", 'N', 4}, {"FLAGS", 'C', 1}},
                                          {{"Feij\xF3\x05", "7", "\x01"},
                                           {"", "8", "\x02"},
                                           {"abcdef", "9", "\x04"},
                                           {std::string("ab\0\0\0\x02", 6), "6", "\x01"},
                                           {std::string("ab \0\0\x03", 6), "5", "\x01"}});
  bytes = testing::withByte(bytes, 0, 0x32);
  bytes.replace(32 + 2 * 32, 11, std::string("_NullFlags\0", 11));
  bytes = testing::withType(testing::withType(bytes, 2, '0'), 0, 'V');
  bytes = testing::withByte(bytes, 32 + 18, 0x02);       // NOTA may be null
  bytes = testing::withByte(bytes, 32 + 32 + 18, 0x02);  // QTD too
  testing::writeFile(directory_ / "V.DBF", bytes);
  EXPECT_EQ(answer("SELECT * FROM \"V.DBF\""), "Feijó,7/,8/abcdef,/ab,6/ab,5");
  EXPECT_EQ(answer("SELECT QTD FROM \"V.DBF\" WHERE NOTA = \"ab\""), "6/5");
  EXPECT_EQ(answer("SELECT NOTA, QTD FROM \"V.DBF\" WHERE NOTA >= \"abcdef\" ORDER BY NOTA"), "abcdef,/Feijó,7");
  // A length that does not fit the field is no value.
  testing::writeFile(directory_ / "V.DBF", bytes.replace(32 * 4 + 1 + 1 + 5, 1, 1, '\x06'));
  EXPECT_EQ(answer("SELECT NOTA FROM \"V.DBF\""),
            "Comprimento 6 inválido no campo NOTA do registro 1 da tabela " + (directory_ / "V.DBF").string());
}

TEST_F(ForeignQueryTest, ASelectAllWithNoFieldToAnswerIsRefused) {
  testing::writeFile(directory_ / "G.DBF",
                     testing::withType(testing::withType(testing::tableBytes({{"FOTO", 'C', 4}, {"SOM", 'C', 4}},
                                                                             {{"1234", "5678"}}),
                                                         0, 'G'),
                                       1, 'P'));
  EXPECT_EQ(answer("SELECT * FROM \"G.DBF\""), "A tabela " + (directory_ / "G.DBF").string() +
                                                   " não tem campo que o programa leia: todos são de tipos sem texto");
}

// GDAL writes an empty date as "00000000"; others leave it blank. Both show and compare as empty.
TEST_F(ForeignQueryTest, AnEmptyDateOfZerosIsEmpty) {
  copy("gdal_cp850.dbf", "G.DBF");
  EXPECT_EQ(answer("SELECT NOME FROM \"G.DBF\" WHERE DATA = \"\""), "ÓBIDOS");
  testing::writeFile(
      directory_ / "D.DBF",
      testing::withType(testing::tableBytes({{"DATA", 'C', 8}, {"K", 'N', 1}},
                                            {{"19940315", "1"}, {"00000000", "2"}, {"", "3"}, {"00000001", "4"}}),
                        0, 'D'));
  EXPECT_EQ(answer("SELECT DATA, K FROM \"D.DBF\" WHERE DATA = \"\""), ",2/,3");
  EXPECT_EQ(answer("SELECT K FROM \"D.DBF\" ORDER BY DATA"), "2/3/4/1");
}

}  // namespace
}  // namespace qav94::engine
