/*
 * Builds small dBase tables in memory, patches single header or record bytes, opens them through
 * DbfFile and compares the texts, code pages and EngineError messages that come back. Byte offsets
 * rest on the dBase layout: a 32-byte header, 32 bytes per field descriptor, a one-byte
 * terminator, then records that start with a one-byte deletion flag. The reader's texts and
 * messages are in the ANSI code page while the literals here are UTF-8, so comparisons that may
 * hold accents go through utf8 first. Two tests read fixture files written by other tools, and the
 * last ones open paths that hold no table.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/dbf_file.hpp"
#include "engine/error.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

std::string utf8(const std::string& ansi) { return text::toUtf8(ansi); }

using testing::withByte;
using testing::withType;

// Overwrites two bytes, low byte first, as the dBase header stores its lengths: 90 becomes 5A 00.
// Bits above the sixteenth are dropped, so a 32-bit count takes two calls, and at() throws if
// either byte lies past the end.
std::string withWord16(std::string bytes, std::size_t at, std::size_t value) {
  bytes.at(at) = static_cast<char>(value & 0xFF);
  bytes.at(at + 1) = static_cast<char>(value >> 8);
  return bytes;
}

// Gives the message in the reader's ANSI bytes, so callers convert it before comparing. A damaged
// table that is accepted yields "(opened)", which matches no expected fault. An exception of
// another type passes through and fails the calling test.
std::string errorOf(const std::string& bytes) {
  try {
    DbfFile::fromBytes("t.dbf", bytes);
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(opened)";
}

// One row per live record, one text per field, in table order. It reads each field through
// fieldText, so it throws for a bad value and cannot be used on a table opened with a choice of
// fields.
std::vector<std::vector<std::string>> allTexts(const DbfFile& table) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t r = 0; r < table.recordCount(); ++r) {
    rows.emplace_back();
    for (std::size_t f = 0; f < table.fields().size(); ++f) rows.back().push_back(utf8(table.fieldText(r, f)));
  }
  return rows;
}

// One field of the given type holding the stored bytes, read back as text.
std::string readAs(char type, const std::string& stored) {
  // The table is built with a text field as long as the stored bytes, so nothing needs padding or
  // number formatting, and the descriptor's type is patched afterwards. The length is one byte in
  // the descriptor, which limits stored to 255 bytes.
  const std::string bytes = testing::tableBytes({{"V", 'C', static_cast<std::uint8_t>(stored.size())}}, {{stored}});
  return DbfFile::fromBytes("t.dbf", withType(bytes, 0, type)).fieldText(0, 0);
}

// Text loses its trailing blanks and NULs but keeps its leading blanks. Numbers come back in one
// normal form whatever their spelling: no plus sign, no needless zeros, no negative zero, and a
// digit before the point, so " 007.10" gives "7.1" and "    .25" gives "0.25". Blank values,
// numbers filled with asterisks, an undecided logical and memo references read as empty text, not
// as errors.
TEST(DbfReader, FieldTextByType) {
  const struct {
    char type;
    std::string stored, text;
  } cases[] = {
      {'C', "ACRE      ", "ACRE"},
      {'C', "  RIO  ", "  RIO"},
      {'C', "   ", ""},
      // trailing blanks are skipped eight at a time: runs around that width, NUL padding among them
      {'C', "RIO BRANCO        ", "RIO BRANCO"},
      {'C', "X                ", "X"},
      {'C', std::string("A\0 \0        ", 12), "A"},
      {'C', "        ", ""},
      {'C', " 1234567", " 1234567"},
      {'N', "  12.50", "12.5"},
      {'N', "   1234", "1234"},
      {'N', "  -5.00", "-5"},
      {'N', "       ", ""},
      {'N', "*******", ""},
      {'F', " 0.1250", "0.125"},
      {'N', "  -0.50", "-0.5"},
      {'N', "   0.00", "0"},
      {'N', " -00.00", "0"},
      {'N', " 007.10", "7.1"},
      {'N', "    .25", "0.25"},
      {'N', "  1200.", "1200"},
      // the forms either side of the short path for right-aligned digits, at a saved file's width
      {'N', "          85.00", "85"},
      {'N', "           0.00", "0"},
      {'N', "          -0.00", "0"},
      {'N', "             -0", "0"},
      {'N', "              0", "0"},
      {'N', "          -0.50", "-0.5"},
      {'N', "         208.65", "208.65"},
      {'N', "       10200.10", "10200.1"},
      {'N', "            05", "5"},
      {'N', "            +5", "5"},
      {'N', "           -.5", "-0.5"},
      {'N', "           12 ", "12"},
      {'N', "       1200.", "1200"},
      {'N', "               ", ""},
      {'N', "              *", ""},
      {'D', "19940315", "19940315"},
      {'D', "        ", ""},
      {'L', "T", "T"},
      {'L', "y", "T"},
      {'L', "F", "F"},
      {'L', "n", "F"},
      {'L', "?", ""},
      {'L', " ", ""},
      {'M', "        12", ""},
      // some tools write F and N fields with an exponent
      {'F', "   1.5e3", "1500"},
      {'F', "-25E-4", "-0.0025"},
      {'N', " 1E+2", "100"},
      {'F', "0.0e0", "0"},
      {'F', "12.5e-1 ", "1.25"},
      // FoxPro's binary fields, little-endian: integer, double, currency (ten-thousandths), date-time
      {'I', std::string("\x2A\0\0\0", 4), "42"},
      {'I', "\xFF\xFF\xFF\xFF", "-1"},
      {'I', std::string("\0\0\0\x80", 4), "-2147483648"},
      {'B', std::string("\x9A\x99\x99\x99\x99\x99\xB9\x3F", 8), "0.1"},
      {'B', std::string("\0\0\0\0\0\x4A\x93\x40", 8), "1234.5"},
      {'B', std::string("\0\0\0\0\0\0\0\x80", 8), "0"},  // -0
      {'B', std::string("\0\0\0\0\0\0\xF0\xBF", 8), "-1"},
      {'B', std::string("\x01\0\0\0\0\0\0\0", 8), "0." + std::string(323, '0') + "5"},  // the smallest double
      {'Y', std::string("\x40\xE2\x01\0\0\0\0\0", 8), "12.3456"},
      {'Y', "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "-0.0001"},
      {'Y', std::string("\x10\x27\0\0\0\0\0\0", 8), "1"},
      {'Y', std::string("\0\0\0\0\0\0\0\x80", 8), "-922337203685477.5808"},
      {'T', std::string("\x13\x60\x25\0\xC8\x95\x1C\x03", 8), "19940315143005"},
      {'T', std::string("\x13\x60\x25\0\xC2\x96\x1C\x03", 8), "19940315143005.250"},
      {'T', std::string(8, '\0'), ""},
      {'T', "        ", ""},
  };
  // The type and the stored bytes go into the failure message, since the cases share one
  // assertion.
  for (const auto& c : cases) EXPECT_EQ(readAs(c.type, c.stored), c.text) << c.type << " [" << c.stored << "]";
}

TEST(DbfReader, AValueItsTypeCannotHoldIsAnErrorNamingFieldAndRecord) {
  // The first element names std::pair so that the list's type can be deduced; the plain braces
  // after it convert to that type. The stored values are therefore character pointers, and each
  // use below builds a string from them.
  for (const auto& [type, stored] : {std::pair{'N', " 12a"},
                                     {'N', "1.2.3"},
                                     {'L', "X"},
                                     {'D', "1994-03-"},
                                     {'N', "  1,5"},
                                     {'F', "1.5e"},
                                     {'F', "e3"},
                                     {'F', "1.5e1000"},
                                     {'F', "1,5e3"}}) {
    try {
      readAs(type, stored);
      ADD_FAILURE() << stored;
    } catch (const EngineError& e) {
      // The message quotes the value without trailing blanks but with leading ones, so " 12a"
      // keeps its blank. Records are counted from 1 in messages, which makes index 0 "registro 1".
      EXPECT_EQ(utf8(e.what()), std::string("Valor inválido \"") +
                                    std::string(stored).erase(std::string(stored).find_last_not_of(' ') + 1) +
                                    "\" no campo V do registro 1 da tabela t.dbf");
    }
  }
}

// Raw binary bytes would be unreadable in a message, so the expected text is their hexadecimal
// form, two digits a byte, in stored order and not reversed into a number.
TEST(DbfReader, ABinaryValueItsTypeCannotHoldIsNamedByItsBytes) {
  const struct {
    char type;
    std::string stored, shown;
  } cases[] = {
      {'B', std::string("\0\0\0\0\0\0\xF8\x7F", 8), "000000000000F87F"},          // not a number
      {'B', std::string("\0\0\0\0\0\0\xF0\x7F", 8), "000000000000F07F"},          // infinity
      {'T', std::string("\x13\x60\x25\0\0\x5C\x26\x05", 8), "13602500005C2605"},  // 24:00:00
      {'T', std::string("\x01\0\0\0\0\0\0\0", 8), "0100000000000000"},            // before year 1
  };
  for (const auto& c : cases) {
    try {
      readAs(c.type, c.stored);
      ADD_FAILURE() << c.shown;
    } catch (const EngineError& e) {
      EXPECT_EQ(utf8(e.what()), "Valor inválido \"" + c.shown + "\" no campo V do registro 1 da tabela t.dbf");
    }
  }
}

// Visual FoxPro gives the null flags' bits to the nullable fields in turn, whatever their place.
TEST(DbfReader, FoxProNullBitsGoToTheNullableFieldsInTurn) {
  // The fourth field starts as a one-byte text field so that each row can set its own flag byte;
  // the patches below turn it into the null flags field of a Visual FoxPro table.
  std::string bytes =
      testing::tableBytes({{"UF", 'C', 2}, {"COD", 'N', 6}, {"V", 'N', 9, 2}, {"FLAGS", 'C', 1}},
                          {{"AC", "1", "1.5", "\x01"}, {"AM", "2", "2.5", "\x04"}, {"PA", "3", "", "\x02"}});
  bytes = withByte(bytes, 0, 0x30);
  // The name fills all 11 bytes of the descriptor's name area, ending NUL included, so nothing of
  // the old name remains.
  bytes.replace(32 + 3 * 32, 11, std::string("_NullFlags\0", 11));
  bytes = withType(bytes, 3, '0');
  bytes = withByte(bytes, 32 + 2 * 32 + 18, 0x02);  // V may be null
  bytes = withByte(bytes, 32 + 1 * 32 + 18, 0x04);  // COD is binary, not nullable
  const DbfFile table = DbfFile::fromBytes("t.dbf", bytes);
  // The flags field is internal and does not count among the table's fields. The assertion also
  // guards the fields()[2] lookups below.
  ASSERT_EQ(table.fields().size(), 3u);
  // V is the one nullable field, so it owns bit 0 although it is the third field. Flag 0x01 makes
  // the first V null and hides its stored 1.5. Flag 0x04 is bit 2, V's position, and must leave
  // 2.5 alone; counting positions instead of nullable fields would lose it. The third V is blank,
  // not null, and also reads as empty text.
  EXPECT_EQ(allTexts(table),
            (std::vector<std::vector<std::string>>{{"AC", "1", ""}, {"AM", "2", "2.5"}, {"PA", "3", ""}}));
  EXPECT_TRUE(table.isNull(table.record(0), table.fields()[2]));
  EXPECT_FALSE(table.isNull(table.record(1), table.fields()[2]));
}

// Indexes count from 0 and messages from 1: with two records, index 2 is the first one past the
// end and is reported as record 3.
TEST(DbfReader, ARecordBeyondTheTableIsAnEngineError) {
  const DbfFile table = DbfFile::fromBytes("t.dbf", testing::tableBytes({{"UF", 'C', 2}}, {{"AC"}, {"AM"}}));
  try {
    table.record(2);
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_EQ(utf8(e.what()), "Registro 3 inexistente na tabela t.dbf, que tem 2 registros");
  }
  // The record exists here, but the table has one field, so field index 1 is out of range.
  EXPECT_THROW(table.fieldText(0, 1), EngineError);
}

TEST(DbfReader, DeletedRecordsAreSkipped) {
  const std::string bytes =
      testing::tableBytes({{"UF", 'C', 2}, {"COD", 'N', 6}}, {{"AC", "1"}, {"AM", "2"}, {"PA", "3"}});
  // Header, two descriptors and the terminator take 97 bytes. A record is the flag, 2 bytes of UF
  // and 6 of COD, so the flags of the first two records lie at 97 and 106.
  const std::size_t recordsAt = 32 + 2 * 32 + 1;
  const std::size_t recordLength = 9;
  const DbfFile table =
      DbfFile::fromBytes("t.dbf", withByte(withByte(bytes, recordsAt + recordLength, '*'), recordsAt, '*'));
  // Live records are renumbered without gaps: the file's third record becomes record 0.
  ASSERT_EQ(table.recordCount(), 1u);
  EXPECT_EQ(table.fieldText(0, 0), "PA");
  // record gives the whole stored record with its leading deletion flag, and fieldBytes keeps the
  // padding that fieldText would strip.
  EXPECT_EQ(table.record(0), " PA     3");
  EXPECT_EQ(table.fieldBytes(0, 1), "     3");
}

TEST(DbfReader, LanguageDriverSelectsTheCodePage) {
  const struct {
    unsigned char driver;
    std::string stored, text;
    CodePage codePage;
  } cases[] = {
      {0x03, "\xC7\xE3\xC1", "ÇãÁ", CodePage::WindowsAnsi},
      {0x57, "\xC7\xE3\xC1", "ÇãÁ", CodePage::WindowsAnsi},
      {0x00, "\xC7\xE3\xC1", "ÇãÁ", CodePage::WindowsAnsi},
      {0x01, "\x80\x87\xA2\x90\xA4", "ÇçóÉñ", CodePage::Dos437},
      {0x02, "\xC7\xC6\xB5\xE0\xE4\xE5\xD6", "ÃãÁÓõÕÍ", CodePage::Dos850},
      {0x25, "\xC7", "Ã", CodePage::Dos850},                           // Portuguese OEM, secondary
      {0x24, "\x84\x8E\x8B\x96\x8C\xA9", "ãÃÍÚÔÒ", CodePage::Dos860},  // Portuguese OEM
      {0x24, "\xE1?", "ß?", CodePage::Dos860},                         // a question mark stays one
      {0x1C, "\x84\x8E\x98", "ÂÀ¤", CodePage::Dos863},                 // French Canadian
      {0x6C, "\x87\xA0", "ç¦", CodePage::Dos863},
      {0x08, "\x9B\x9D\xAF", "øØ¤", CodePage::Dos865},  // Nordic
      {0x17, "\x9B", "ø", CodePage::Dos865},
      {0x66, "\x9D", "Ø", CodePage::Dos865},
      {0x58, "\xC7\xE3\xC1", "ÇãÁ", CodePage::WindowsAnsi},
      {0x59, "\x80", "€", CodePage::WindowsAnsi},
  };
  for (const auto& c : cases) {
    const std::string bytes =
        testing::tableBytes({{"NOME", 'C', static_cast<std::uint8_t>(c.stored.size())}}, {{c.stored}});
    // Byte 29 of the header holds the language driver. It is patched after the table is built, so
    // the stored bytes stay the same while their meaning changes: 0xC7 is Ç in one case and Ã in
    // another.
    const DbfFile table = DbfFile::fromBytes("t.dbf", withByte(bytes, 29, c.driver));
    EXPECT_EQ(table.codePage(), c.codePage);
    // The driver is widened to int because an unsigned char would be printed as a character.
    EXPECT_EQ(utf8(table.fieldText(0, 0)), c.text) << int{c.driver};
  }
  // The single value is plain ASCII, so the refusal can come from the driver byte alone and
  // happens on opening, before a text is asked for.
  const std::string russian = withByte(testing::tableBytes({{"NOME", 'C', 1}}, {{"A"}}), 29, 0x65);
  EXPECT_EQ(utf8(errorOf(russian)),
            "Tabela dBase inválida t.dbf: página de código não suportada (byte de idioma 0x65)");
}

TEST(DbfReader, ReadsTheTableGdalWrote) {
  const DbfFile table = DbfFile::open(std::filesystem::path(QAV94_ENGINE_TEST_DIR) / "fixtures" / "gdal_cp850.dbf");
  EXPECT_EQ(table.codePage(), CodePage::Dos850);
  ASSERT_EQ(table.fields().size(), 4u);
  EXPECT_EQ(table.fields()[2].name, "AREA");
  // The column has 15 decimals, yet its value is expected as "12.5" below: the zeros that fill the
  // stored fraction do not reach the text.
  EXPECT_EQ(table.fields()[2].decimals, 15);
  EXPECT_EQ(table.fields()[3].type, 'D');
  const std::vector<std::vector<std::string>> expected = {{"SÃO JOSÉ", "120001", "12.5", "19940315"},
                                                          {"ÓBIDOS", "120003", "", ""}};  // GDAL's empty date
  EXPECT_EQ(allTexts(table), expected);
}

TEST(DbfReader, ReadsTheTablePythonDbfWrote) {
  const DbfFile table = DbfFile::open(std::filesystem::path(QAV94_ENGINE_TEST_DIR) / "fixtures" / "pydbf_cp437.dbf");
  EXPECT_EQ(table.codePage(), CodePage::Dos437);
  ASSERT_EQ(table.fields().size(), 5u);
  EXPECT_EQ(table.fields()[1].type, 'F');
  EXPECT_EQ(table.fields()[2].type, 'L');
  const std::vector<std::vector<std::string>> expected = {{"Feijó", "1234.5", "T", "19940315", "42"},
                                                          {"Açaí", "-0.125", "F", "19941201", "-7"},
                                                          {"CÉU AZUL", "0", "", "", ""}};
  EXPECT_EQ(allTexts(table), expected);
  EXPECT_EQ(table.findField("qtd"), 4u);
  // A name must match in full; the first two letters of an existing field's name find nothing.
  EXPECT_EQ(table.findField("QT"), std::nullopt);
}

TEST(DbfReader, TruncatedOrCorruptTablesAreRefusedWithTheirFault) {
  // Two fields (UF C2, COD N6), three records: header 97 bytes, records of 9.
  const std::string good =
      testing::tableBytes({{"UF", 'C', 2}, {"COD", 'N', 6}}, {{"AC", "1"}, {"AM", "2"}, {"PA", "3"}});
  // A header of 33 bytes has room for the fixed part and the terminator, which the next line puts
  // directly at offset 32. The header is then well formed apart from having no fields.
  std::string noFields = withWord16(good, 8, 33);
  noFields[32] = 0x0D;
  // Blanks all 11 name bytes of the first descriptor with NULs. The "blank name" case puts two
  // spaces there instead, and both count as no name.
  std::string unnamed = good;
  unnamed.replace(32, 11, 11, '\0');
  // Each case breaks one rule, and the exact message shows which check caught it. A header length
  // of 90 leaves the terminator at byte 96 outside the header. Cutting at 97 + 2 * 9 + 4 leaves
  // two whole records and 4 bytes of the third. In "count beyond the end mark", 8 blanks follow
  // the one-byte mark, which gives the 9 bytes a fourth record needs; the file is long enough, so
  // the mark itself has to reveal the wrong count.
  const struct {
    std::string what, bytes, fault;
  } cases[] = {
      {"empty file", "", "cabeçalho truncado (0 bytes)"},
      {"cut header", good.substr(0, 20), "cabeçalho truncado (20 bytes)"},
      {"cut descriptors", good.substr(0, 50), "cabeçalho truncado (50 de 97 bytes)"},
      {"text file", std::string("This is not a table, only some text.\n"), "versão 0x54 desconhecida"},
      {"zip file", std::string("PK\x03\x04", 4) + std::string(60, '\0'), "versão 0x50 desconhecida"},
      {"header length below 33", withWord16(good, 8, 20), "comprimento do cabeçalho 20 inválido"},
      {"bad terminator", withByte(good, 96, 'X'), "terminador da lista de campos ausente"},
      {"no terminator in header", withWord16(good, 8, 90), "terminador da lista de campos ausente"},
      {"zero fields", noFields, "nenhum campo definido"},
      {"record length mismatch", withWord16(good, 10, 10),
       "comprimento do registro (10) não confere com os campos (9)"},
      {"field beyond record", withWord16(good, 10, 5), "campo COD ultrapassa o registro de 5 bytes"},
      {"size smaller than records", good.substr(0, 97 + 2 * 9 + 4),
       "arquivo truncado (3 registros declarados, 2 completos)"},
      {"huge record count", withWord16(withWord16(good, 4, 0xFFFF), 6, 0xFFFF),
       "número de registros do cabeçalho (4294967295) não confere com o arquivo, que termina após 3 registros"},
      {"unknown field type", withType(good, 0, 'X'), "campo UF de tipo 0x58 não suportado"},
      {"zero-length field", withByte(good, 32 + 16, 0), "campo UF de comprimento zero"},
      {"unnamed field", unnamed, "campo 1 sem nome"},
      {"control byte in name", withByte(good, 33, 0x07), "campo 1 com caractere de controle 0x07 no nome"},
      {"DEL in name", withByte(good, 32 + 32 + 1, 0x7F), "campo 2 com caractere de controle 0x7F no nome"},
      {"blank name", withByte(withByte(unnamed, 32, ' '), 33, ' '), "campo 1 sem nome"},
      {"bad deletion flag", withByte(good, 97 + 9, 'X'), "registro 2 com marca de exclusão inválida 0x58"},
      {"count beyond the end mark", withWord16(good, 4, 4) + std::string(8, ' '),
       "número de registros do cabeçalho (4) não confere com o arquivo, que termina após 3 registros"},
      {"dBase 7", withByte(good, 0, 0x8C), "versão 0x8C desconhecida"},
      {"dBase II", withByte(good, 0, 0x02), "versão 0x02 desconhecida"},
      {"integer of 6 bytes", withType(good, 1, 'I'), "campo COD de tipo I com comprimento 6 (deve ser 4)"},
      {"null field without null flags", withByte(withByte(good, 0, 0x30), 32 + 18, 0x02),
       "campo de nulos ausente ou curto demais para os campos que aceitam nulo"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(errorOf(c.bytes)), "Tabela dBase inválida t.dbf: " + c.fault) << c.what;
}

// Whatever the damage, opening either fails with an EngineError or gives a table whose every
// field reads as text or as an EngineError: never a crash or a read outside the file.
TEST(DbfReader, NoDamageCrashesTheReader) {
  const std::string good = testing::tableBytes({{"UF", 'C', 2}, {"COD", 'N', 6}, {"V", 'N', 9, 2}},
                                               {{"AC", "120000", "1.5"}, {"AM", "130000", "-2"}});
  // Bad values are caught per field so that one does not stop the reading of the rest. Exceptions
  // other than EngineError escape both handlers and fail the test.
  const auto readEverything = [](const std::string& bytes) {
    try {
      const DbfFile table = DbfFile::fromBytes("t.dbf", bytes);
      for (std::size_t r = 0; r < table.recordCount(); ++r)
        for (std::size_t f = 0; f < table.fields().size(); ++f) try {
            table.fieldText(r, f);
          } catch (const EngineError&) {
          }
    } catch (const EngineError&) {
    }
  };
  // Tries each proper prefix, from the empty file to one byte short of the whole.
  for (std::size_t length = 0; length < good.size(); ++length) readEverything(good.substr(0, length));
  // Among the values tried at each offset are the header terminator 0x0D, the blank 0x20 that
  // marks a live record and the asterisk 0x2A that marks a deleted one, so damage can also produce
  // bytes with a meaning.
  for (std::size_t at = 0; at < good.size(); ++at)
    for (const int value : {0x00, 0x0D, 0x20, 0x2A, 0x7F, 0xFF})
      readEverything(withByte(good, at, static_cast<unsigned char>(value)));
}

// Records are read in steps of 128 KiB: a table of 10 000 records of 20 bytes has records cut by
// every step, and deleted ones on both sides of a cut.
TEST(DbfReader, AChoiceOfFieldsHoldsThoseFieldsOfEveryLiveRecord) {
  const testing::ScratchDirectory directory;
  testing::Rows rows;
  // Column B holds the record's own number in the file, which lets the loop below tell whether a
  // record was skipped or read twice.
  for (int i = 0; i < 10000; ++i)
    rows.push_back({std::string(1, 'R').append(std::to_string(i % 100)), std::to_string(i),
                    std::string(1, 'X').append(std::to_string(i % 7)), std::to_string(i % 1000).append(".25")});
  std::string bytes = testing::tableBytes({{"A", 'C', 3}, {"B", 'N', 5}, {"C", 'C', 4}, {"D", 'N', 7, 2}}, rows);
  const std::size_t recordsAt = 32 + 4 * 32 + 1;
  const std::size_t recordLength = 20;
  // Counted from the first record, record 6553 covers bytes 131060 to 131079, and 128 KiB ends at
  // 131072. Its neighbours are deleted too, as are the first and last records, so gaps fall on
  // both ends and around the cut.
  const std::set<std::size_t> deleted = {0, 6552, 6553, 6554, 9999};  // record 6553 is cut by the first step
  for (const std::size_t r : deleted) bytes = withByte(bytes, recordsAt + r * recordLength, '*');
  testing::writeFile(directory / "t.dbf", bytes);

  const DbfFile whole = DbfFile::open(directory / "t.dbf");
  // The callback sees the parsed fields before the choice is made and returns the indexes to keep.
  // They are given out of order here on purpose of the check on record below.
  const DbfFile chosen = DbfFile::open(directory / "t.dbf", [](const DbfFile& header) {
    EXPECT_EQ(header.fields().size(), 4u);
    return std::vector<std::size_t>{3, 1};
  });
  ASSERT_EQ(whole.recordCount(), 10000u - deleted.size());
  ASSERT_EQ(chosen.recordCount(), whole.recordCount());
  // Fields left out stay in the list and are marked as not held, so indexes mean the same in both
  // tables.
  EXPECT_TRUE(chosen.fields()[1].held);
  EXPECT_FALSE(chosen.fields()[2].held);
  // Tracks the position in the file while r counts live records; the inner loop steps over runs of
  // deleted ones, such as 6552 to 6554.
  std::size_t fileRecord = 0;
  for (std::size_t r = 0; r < whole.recordCount(); ++r, ++fileRecord) {
    while (deleted.count(fileRecord)) ++fileRecord;
    const std::string stored = bytes.substr(recordsAt + fileRecord * recordLength, recordLength);
    ASSERT_EQ(whole.record(r), stored) << r;
    // A chosen record is the deletion flag followed by the kept fields in file order, whatever
    // order was asked for: B at offset 4 with 5 bytes, then D at offset 13 with 7.
    ASSERT_EQ(chosen.record(r), stored.substr(0, 1) + stored.substr(4, 5) + stored.substr(13, 7)) << r;
    ASSERT_EQ(chosen.fieldText(r, 1), std::to_string(fileRecord)) << r;
    ASSERT_EQ(chosen.fieldText(r, 3), whole.fieldText(r, 3)) << r;
  }
  // Reading from memory and reading the file in steps must give the same texts.
  EXPECT_EQ(allTexts(DbfFile::fromBytes("t.dbf", bytes)), allTexts(whole));
  // Asking for a field that was not kept is an error naming the field, not an empty text that
  // could pass for a blank value.
  try {
    chosen.fieldText(0, 2);
    ADD_FAILURE();
  } catch (const EngineError& e) {
    const std::string table = (directory / "t.dbf").string();
    EXPECT_EQ(utf8(e.what()), "Campo C não lido da tabela " + table);
  }
}

// The path exists but is a directory, which has its own message, distinct from that of a file that
// cannot be opened.
TEST(DbfReader, ADirectoryIsNotATable) {
  const testing::ScratchDirectory directory;
  std::filesystem::create_directory(directory / "QAV941.DBF");
  try {
    DbfFile::open(directory / "QAV941.DBF");
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_EQ(utf8(e.what()), "Tabela " + (directory / "QAV941.DBF").string() + " não é um arquivo");
  }
}

TEST(DbfReader, AMissingFileNamesTheFile) {
  const testing::ScratchDirectory directory;
  try {
    DbfFile::open(directory / "QAV941.DBF");
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_EQ(utf8(e.what()), "Não foi possível abrir a tabela " + (directory / "QAV941.DBF").string());
  }
}

}  // namespace
}  // namespace qav94::engine
