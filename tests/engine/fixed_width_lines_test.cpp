// Rows of an answer as fixed-width and as comma-separated lines, a block at a time, against the
// text of each field on its own.
#include "engine/fixed_width_lines.hpp"

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "engine/query.hpp"
#include "tests/support/engine_error_text.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

using testing::withByte;
using testing::withType;

const std::filesystem::path kFixtures = std::filesystem::path(QAV94_ENGINE_TEST_DIR) / "fixtures";

// A FoxPro table of every kind the engine reads, each row a tricky stored value; NOME and V may
// be null (the last field's bits 1 and 2). The writer makes C fields only: the type letters are
// set afterwards.
std::string trickyTable(unsigned char languageDriver) {
  // The order here governs the rest of the function: each row gives its values in it, the type
  // letters match it by position, and the byte offsets below count descriptors from it. Moving a
  // field means changing all three.
  const std::vector<FieldSpec> fields = {{"NOME", 'C', 12}, {"V", 'C', 10}, {"S", 'C', 2},  {"F", 'C', 10},
                                         {"D", 'C', 8},     {"L", 'C', 1},  {"M", 'C', 10}, {"I", 'C', 4},
                                         {"B", 'C', 8},     {"Y", 'C', 8},  {"T", 'C', 8},  {"FLAGS", 'C', 1}};
  const std::string zero4(4, '\0'), zero8(8, '\0'), noNull(1, '\0');
  const testing::Rows rows = {
      // NOME    V    S    F    D    L    M    I    B    Y    T    null flags
      {"S\x80O JOS\x90", "     85.00", "-0", "  0.1250", "19940315", "T", "12", std::string("\x2A\0\0\0", 4),
       std::string("\0\0\0\0\0\x4A\x93\x40", 8), std::string("\x40\xE2\x01\0\0\0\0\0", 8),
       std::string("\x13\x60\x25\0\xC2\x96\x1C\x03", 8), noNull},
      {"  RIO  ", "       -.5", ".5", "   1.5e3", "", "n", "", "\xFF\xFF\xFF\xFF",
       std::string("\x01\0\0\0\0\0\0\0", 8),  // the smallest double: 328 characters
       "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", zero8, noNull},
      {"", "        05", "5 ", "-25E-4", "", "?", "", std::string("\0\0\0\x80", 4),
       std::string("\0\0\0\0\0\0\0\x80", 8), std::string("\0\0\0\0\0\0\0\x80", 8), "", noNull},
      {"ABCDEFGHIJKL", "        +5", "**", "12.5e-1", "", "", "", zero4, zero8, zero8, "", "\x01"},
      {"X", "     -0.00", "", "**********", "", "", "", zero4, zero8, zero8, "", "\x02"},
      {std::string("A\0 \0", 4), "1234567890", "0", "         ", "", "", "", zero4, zero8, zero8, "", noNull},
      {"Z", "  -1200.50", "-5", "   12 ", "", "", "", zero4, zero8, zero8, "", "\x03"},
  };
  std::string bytes = testing::tableBytes(fields, rows);
  const std::string_view types = "CNNFDLMIBYT0";
  for (std::size_t field = 0; field < types.size(); ++field) bytes = withType(bytes, field, types[field]);
  // Descriptors take 32 bytes each after a 32-byte header, so descriptor 11 starts at byte 384.
  // The new name fills its 11 bytes exactly, ten characters and a zero, so nothing behind it
  // moves.
  bytes.replace(32 + 11 * 32, 11, std::string("_NullFlags\0", 11));
  bytes = withByte(bytes, 32 + 0 * 32 + 18, 0x02);  // NOME may be null
  bytes = withByte(bytes, 32 + 1 * 32 + 18, 0x02);  // V too
  // 0x30 marks a Visual FoxPro table, the format in which the null flags and the binary I, B, Y
  // and T fields have their meaning.
  bytes = withByte(bytes, 0, 0x30);
  return withByte(bytes, 29, languageDriver);
}

// Numeric fields of 15, 8, 16 and 6 bytes (2, 0, 2 and 0 decimals) holding zero as the survey's
// tables store it, zero in other forms and values beside it: a stored zero is told from its two
// words (8 to 16 bytes), the others read as plain digits or parsed.
std::string zerosTable() {
  const std::vector<FieldSpec> fields = {{"A", 'C', 15}, {"B", 'C', 8}, {"C", 'C', 16}, {"D", 'C', 6}};
  const testing::Rows rows = {
      {"           0.00", "       0", "            0.00", "     0"},
      {"          -0.00", "      -0", "           -0.00", "    -0"},
      {"            0.0", "      00", "               0", "     1"},
      {"          00.00", "       1", "            0.01", "   0.0"},
      {"           0.01", "      10", "           10.00", "      "},
      {"               ", "        ", "                ", "    00"},
      {"           1.00", "0       ", "0.00            ", "0     "},
  };
  std::string bytes = testing::tableBytes(fields, rows);
  for (std::size_t field = 0; field < fields.size(); ++field) bytes = withType(bytes, field, 'N');
  // Byte 17 of a descriptor is its decimal count: file offset 49 for A and, on the next line, 113
  // for C.
  bytes = withByte(bytes, 32 + 0 * 32 + 17, 2);  // decimals
  return withByte(bytes, 32 + 2 * 32 + 17, 2);
}

// Holds one query over a scratch folder. Tests write tables into the folder, open one and compare
// the block output with expectedLines, which goes through the query's cursor field by field.
// Members are destroyed in reverse order, so the query goes before the folder with its tables.
class FixedWidthLinesTest : public ::testing::Test {
 protected:
  // Closing first lets one test go through several tables with the same query.
  void open(const std::string& table) {
    query_.close();
    query_.setDatabaseName(directory_.path());
    query_.sql() = {"SELECT * FROM \"" + table + "\""};
    query_.open();
  }

  // Rows [first, last) from each field's own text, brought to width by the rule.
  std::string expectedLines(std::size_t first, std::size_t last, const std::vector<FixedWidthField>& layout,
                            std::string_view lineEnd) {
    // The cursor only steps forward from the first row, so rows before the range are walked over:
    // continue still runs query_.next(). The cursor is left at row last, which the block calls
    // must not depend on.
    std::string lines;
    query_.first();
    for (std::size_t row = 0; row < last; ++row, query_.next()) {
      if (row < first) continue;
      for (std::size_t j = 0; j < layout.size(); ++j) {
        std::string text = query_.fieldText(j);
        // The comparison guards an unsigned subtraction: a 328-character text in a width of 12
        // would wrap to a huge count. Such a text gets no fill and is kept whole, never cut.
        const std::size_t missing = text.size() < layout[j].width ? layout[j].width - text.size() : 0;
        // Zeros go before the whole text, sign included: "-5" at width 5 becomes "000-5".
        if (layout[j].fill == FieldFill::LeftZeros)
          text.insert(0, missing, '0');
        else
          text.append(missing, ' ');
        // The separating blank follows the last field too, so a line ends in a blank and then
        // lineEnd.
        lines += text + ' ';
      }
      lines += lineEnd;
    }
    return lines;
  }

  testing::ScratchDirectory directory_;
  Query query_;
};

// Widths below, at and beyond the texts (the smallest double's text is 328 characters), each
// fill for every field and the two mixed.
std::vector<std::vector<FixedWidthField>> layoutsFor(std::size_t fields) {
  // Seven widths by two fills give fourteen uniform layouts; the mixed one makes fifteen. Width 0
  // adds no fill at all, and 400 exceeds even the longest text.
  std::vector<std::vector<FixedWidthField>> layouts;
  for (const std::size_t width : {0, 1, 4, 8, 12, 40, 400})
    for (const FieldFill fill : {FieldFill::LeftZeros, FieldFill::RightBlanks})
      layouts.emplace_back(fields, FixedWidthField{width, fill});
  // Widths repeat every three fields and fills every two, so six fields cover all four pairings: 2
  // with zeros, 9 with blanks, 9 with zeros and 2 with blanks.
  std::vector<FixedWidthField> mixed;
  for (std::size_t j = 0; j < fields; ++j)
    mixed.push_back(
        {j % 3 == 0 ? std::size_t{2} : std::size_t{9}, j % 2 == 0 ? FieldFill::LeftZeros : FieldFill::RightBlanks});
  layouts.push_back(mixed);
  return layouts;
}

TEST_F(FixedWidthLinesTest, EveryFieldIsItsOwnTextBroughtToWidth) {
  testing::writeFile(directory_ / "ansi.dbf", trickyTable(0x03));
  testing::writeFile(directory_ / "dos850.dbf", trickyTable(0x02));
  std::filesystem::copy_file(kFixtures / "pydbf_vfp.dbf", directory_ / "vfp.dbf");
  std::filesystem::copy_file(kFixtures / "gdal_utf8.dbf", directory_ / "utf8.dbf");
  std::filesystem::copy_file(kFixtures / "gdal_utf8.cpg", directory_ / "utf8.cpg");
  testing::writeFile(directory_ / "zeros.dbf", zerosTable());
  for (const std::string table : {"ansi.dbf", "dos850.dbf", "vfp.dbf", "utf8.dbf", "zeros.dbf"}) {
    open(table);
    const std::size_t rows = query_.recordCount();
    for (const std::vector<FixedWidthField>& layout : layoutsFor(query_.fieldCount())) {
      // The whole answer, then an inner range with one column fewer and another line end, then an
      // empty range that must add nothing. The inner range needs at least two rows, since rows - 1
      // must not fall below 1.
      const struct {
        std::size_t first, last, fields;
        std::string_view lineEnd;
      } ranges[] = {{0, rows, layout.size(), "\r\n"}, {1, rows - 1, layout.size() - 1, "\n"}, {2, 2, 1, "\r\n"}};
      for (const auto& r : ranges) {
        const std::vector<FixedWidthField> fields(layout.begin(),
                                                  layout.begin() + static_cast<std::ptrdiff_t>(r.fields));
        // Text already in the buffer shows that lines are appended to it and do not replace it.
        std::string out = "before";
        query_.appendFixedWidthLines(r.first, r.last, fields, out, r.lineEnd);
        ASSERT_EQ(out, "before" + expectedLines(r.first, r.last, fields, r.lineEnd))
            << table << " rows " << r.first << " to " << r.last << ", width " << layout[0].width;
      }
    }
  }
}

// The bytes of the data file's measures and names, as stored files have them.
TEST_F(FixedWidthLinesTest, ANegativeMeasureReadsZerosThenItsSign) {
  testing::writeTable(directory_ / "t.dbf", {{"NOME", 'C', 6}, {"V", 'N', 10, 2}},
                      {{"RIO", "-5"}, {"ACRE", "1234567.5"}, {"", "0"}});
  open("t.dbf");
  std::string out;
  query_.appendFixedWidthLines(0, 3,
                               std::vector<FixedWidthField>{{5, FieldFill::RightBlanks}, {5, FieldFill::LeftZeros}},
                               out);
  // "1234567.5" has nine characters in a width of 5 and pushes out the rest of its line. An empty
  // name gives five blanks plus the separator, and a zero becomes "00000". With no lineEnd given,
  // lines end in CR LF.
  EXPECT_EQ(out, "RIO   000-5 \r\nACRE  1234567.5 \r\n      00000 \r\n");
}

using qav94::testing::engineErrorOf;

TEST_F(FixedWidthLinesTest, AnInvalidValueIsTheErrorItsFieldTextRaisesAndOutIsLeftAsItWas) {
  // Each value breaks its type's form: a decimal comma, a second point, an exponent no double can
  // hold, a letter that is no logical, a date with dashes, a NaN (0x7FF8 in the top bytes) and a
  // date-time on day 1.
  const struct {
    char type;
    std::string stored;
  } cases[] = {{'N', "  1,5"},
               {'N', "1.2.3"},
               {'F', "1.5e1000"},
               {'L', "X"},
               {'D', "1994-03-"},
               {'B', std::string("\0\0\0\0\0\0\xF8\x7F", 8)},
               {'T', std::string("\x01\0\0\0\0\0\0\0", 8)}};
  for (const auto& c : cases) {
    const std::uint8_t length = static_cast<std::uint8_t>(c.stored.size());
    // The bad value goes in the second row, behind one of "1" or zero bytes. The block call thus
    // meets the error after a row has gone by, and out must still hold none of that row.
    const std::string valid = c.type == 'N' || c.type == 'F' ? "1" : std::string(length, '\0');
    testing::writeFile(directory_ / "bad.dbf", withType(testing::tableBytes({{"K", 'N', 2}, {"V", 'C', length}},
                                                                            {{"1", valid}, {"2", c.stored}}),
                                                        1, c.type));
    open("bad.dbf");
    query_.first();
    query_.next();
    const std::string fieldError = engineErrorOf([&] { query_.fieldText(1); });
    // Without this check, two calls that both raise nothing would compare equal and the test would
    // pass.
    ASSERT_NE(fieldError, "(no error)") << c.stored;
    std::string out = "before";
    const std::vector<FixedWidthField> layout(2, {3, FieldFill::LeftZeros});
    EXPECT_EQ(engineErrorOf([&] { query_.appendFixedWidthLines(0, 2, layout, out); }), fieldError);
    EXPECT_EQ(out, "before");
  }
}

TEST_F(FixedWidthLinesTest, RowsOrColumnsBeyondTheAnswerAreAnError) {
  testing::writeTable(directory_ / "t.dbf", {{"NOME", 'C', 6}}, {{"RIO"}, {"ACRE"}});
  const std::vector<FixedWidthField> one(1, {4, FieldFill::RightBlanks}), two(2, {4, FieldFill::RightBlanks});
  std::string out;
  // This call has to come before open, while the query is still closed.
  EXPECT_EQ(engineErrorOf([&] { query_.appendFixedWidthLines(0, 1, one, out); }), "A consulta não está aberta");
  open("t.dbf");
  EXPECT_EQ(engineErrorOf([&] { query_.appendFixedWidthLines(1, 3, one, out); }),
            "Não há registro corrente: fim da consulta");
  // Both bounds lie within the two rows, but the range runs backwards; it is refused with the same
  // message as one past the end.
  EXPECT_EQ(engineErrorOf([&] { query_.appendFixedWidthLines(2, 1, one, out); }),
            "Não há registro corrente: fim da consulta");
  // The layout may have fewer fields than the answer has columns, but not more. The message counts
  // fields from 0, so 1 is the second.
  EXPECT_EQ(engineErrorOf([&] { query_.appendFixedWidthLines(0, 2, two, out); }),
            "Campo 1 inexistente: a consulta tem 1 campos");
  // None of the four refused calls may have added anything.
  EXPECT_EQ(out, "");
}

// Rows [first, last), every column, from each field's own text, quoted where it must be.
std::string commaSeparatedLines(Query& query, std::size_t first, std::size_t last) {
  // Moves the query's cursor as expectedLines does, so it must run on an open query and leaves it
  // at row last.
  std::string lines;
  query.first();
  for (std::size_t row = 0; row < last; ++row, query.next()) {
    if (row < first) continue;
    for (std::size_t j = 0; j < query.fieldCount(); ++j) {
      const std::string text = query.fieldText(j);
      if (j > 0) lines += ',';
      // Only a comma, a quote, CR or LF calls for quoting. Blanks do not, so "  RIO  " is written
      // as it is.
      if (text.find_first_of(",\"\r\n") == std::string::npos) {
        lines += text;
        continue;
      }
      lines += '"';
      // A quote inside a quoted field is doubled: DIZ "OI" becomes "DIZ ""OI""", and a lone quote
      // becomes four.
      for (const char c : text) lines += c == '"' ? std::string("\"\"") : std::string(1, c);
      lines += '"';
    }
    // Commas stand only between fields, so unlike the fixed-width lines nothing follows the last
    // one.
    lines += "\r\n";
  }
  return lines;
}

TEST_F(FixedWidthLinesTest, CommaSeparatedLinesAreEachFieldsOwnTextQuotedOnlyWhereItMust) {
  testing::writeFile(directory_ / "ansi.dbf", trickyTable(0x03));
  testing::writeFile(directory_ / "dos850.dbf", trickyTable(0x02));
  std::filesystem::copy_file(kFixtures / "pydbf_vfp.dbf", directory_ / "vfp.dbf");
  // Texts to quote, decimals, empty values and dates, in a table of the survey's kinds.
  testing::writeFile(
      directory_ / "quotes.dbf",
      withType(testing::tableBytes({{"NOME", 'C', 12}, {"QT", 'N', 12, 3}, {"DATA", 'C', 8}, {"OBS", 'C', 40}},
                                   {{"A,B", "1234.500", "19940315", "DIZ \"OI\""},
                                    {"\"", "-0.125", "", "LINHA\r\nOUTRA"},
                                    {"", "", "", text::ansi("SÓ\nLF")},
                                    {"  RIO  ", "0.000", "19941231", std::string(40, 'X')}}),
               2, 'D'));
  testing::writeFile(directory_ / "zeros.dbf", zerosTable());
  for (const std::string table : {"ansi.dbf", "dos850.dbf", "vfp.dbf", "quotes.dbf", "zeros.dbf"}) {
    open(table);
    const std::size_t rows = query_.recordCount();
    for (const auto& [first, last] : {std::pair<std::size_t, std::size_t>{0, rows}, {1, rows - 1}, {2, 2}}) {
      std::string out = "before";
      query_.appendCommaSeparatedLines(first, last, out);
      ASSERT_EQ(out, "before" + commaSeparatedLines(query_, first, last))
          << table << " rows " << first << " to " << last;
    }
  }
  open("quotes.dbf");
  std::string out;
  query_.appendCommaSeparatedLines(0, 3, out);
  // Written out by hand, so a mistake shared by the helper and the engine would still show. The
  // third row's empty name, number and date leave just three commas before the quoted text;
  // text::ansi gives the Ó the single byte it has in the table.
  EXPECT_EQ(out, text::ansi("\"A,B\",1234.5,19940315,\"DIZ \"\"OI\"\"\"\r\n"
                            "\"\"\"\",-0.125,,\"LINHA\r\nOUTRA\"\r\n"
                            ",,,\"SÓ\nLF\"\r\n"));
}

TEST_F(FixedWidthLinesTest, AnInvalidValueInCommaSeparatedLinesIsItsFieldTextsErrorAndOutIsLeftAsItWas) {
  testing::writeFile(directory_ / "bad.dbf",
                     withType(testing::tableBytes({{"K", 'N', 2}, {"V", 'C', 6}}, {{"1", "1"}, {"2", "1,5"}}), 1, 'N'));
  open("bad.dbf");
  query_.first();
  query_.next();
  const std::string fieldError = engineErrorOf([&] { query_.fieldText(1); });
  ASSERT_NE(fieldError, "(no error)");
  std::string out = "before";
  // The first row is valid, yet out must not keep it once the second fails.
  EXPECT_EQ(engineErrorOf([&] { query_.appendCommaSeparatedLines(0, 2, out); }), fieldError);
  EXPECT_EQ(out, "before");
  EXPECT_EQ(engineErrorOf([&] { query_.appendCommaSeparatedLines(1, 3, out); }),
            "Não há registro corrente: fim da consulta");
}

}  // namespace
}  // namespace qav94::engine
