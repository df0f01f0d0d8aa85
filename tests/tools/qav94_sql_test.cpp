#include <algorithm>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/tools/process.hpp"
#include "tests/tools/table_rows.hpp"
#include "text/encoding.hpp"

namespace qav94::tools::testing {
namespace {

const std::filesystem::path kSourceDir = QAV94_SOURCE_DIR;

std::string joinLines(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

bool isCleanUtf8(const std::string& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }) ||
         text::looksLikeUtf8(bytes);
}

// What qav94-sql printed: the rows as field texts (back in Windows-1252) and the closing count.
struct PrintedAnswer {
  std::vector<std::vector<std::string>> rows;
  std::size_t count = 0;
};

PrintedAnswer parseAnswer(const std::string& out) {
  EXPECT_TRUE(isCleanUtf8(out));
  std::vector<std::string> lines = split(out, '\n');
  EXPECT_TRUE(lines.back().empty()) << "the output ends with a line end";
  lines.pop_back();
  PrintedAnswer answer;
  if (lines.empty() || !lines.back().starts_with("ROWS ")) {
    ADD_FAILURE() << "no closing ROWS line";
    return answer;
  }
  answer.count = std::stoul(lines.back().substr(5));
  lines.pop_back();
  for (const std::string& line : lines) answer.rows.push_back(split(text::fromUtf8(line), '\t'));
  return answer;
}

class Qav94Sql : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProcessResult made = runProcess({QAV94_MKDATA, tables_.string()}, scratch_.path());
    ASSERT_EQ(made.status, 0) << made.err;
  }

  ProcessResult runStatement(const std::string& fileBytes, std::optional<std::filesystem::path> directory = {}) {
    const auto file = scratch_.path() / "statement.sql";
    writeFile(file, fileBytes);
    return runProcess({QAV94_SQL, directory.value_or(tables_).string(), file.string()}, scratch_.path());
  }

  ScratchDirectory scratch_;
  std::filesystem::path tables_ = scratch_.path() / "tables";
};

using Row = std::vector<std::string>;

// A statement with the rows it must return, worked out from the table itself.
struct QueryCase {
  const char* name;
  std::vector<std::string> lines;  // empty: the committed sample statement
  const char* table;
  std::vector<std::string> columns;
  std::function<bool(const TableRows&, const Row&)> selects;
  const char* orderColumn;  // numeric, checked as a sort key; nullptr when unordered
  bool descending;
  std::size_t fewest, most;  // the case is only meaningful with a number of rows in this range
};

std::int64_t number(const TableRows& table, const Row& row, const char* column) {
  return hundredths(row[table.column(column)]);
}

const std::vector<QueryCase>& queryCases() {
  static const std::vector<QueryCase> cases = {
      {"worked example 1: the Acre total and its municipalities, rice descending",
       {},
       "QAV941.DBF",
       {"UF", "COD_ITEM", "NOME_ITEM", "QT504", "QT621"},
       [](const TableRows& t, const Row& r) {
         const auto code = number(t, r, "COD_ITEM");
         return code == 12000000 || (code > 12000000 && code < 13000000 && !r[t.column("UF")].empty());
       },
       "QT504",
       true,
       23,
       23},
      {"worked example 2: the Acre total under two pineapple criteria",
       {"SELECT ", "UF,COD_ITEM,NOME_ITEM,AP701,AC701,QT701,PR701", "FROM ", "\"QAV942.DBF\"", "WHERE",
        "( (COD_ITEM=120000) AND (QT701 > 1000           AND AP701 >= 10             ))"},
       "QAV942.DBF",
       {"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"},
       [](const TableRows& t, const Row& r) {
         return number(t, r, "COD_ITEM") == 12000000 && number(t, r, "QT701") > 100000 && number(t, r, "AP701") >= 1000;
       },
       nullptr,
       false,
       1,
       1},
      {"criteria that keep only some municipalities, ascending maize",
       {"SELECT ", "UF,COD_ITEM,NOME_ITEM,QT504,AP621,QT621", "FROM ", "\"QAV941.DBF\"", "WHERE",
        "( (COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \") AND (QT504 > 2000           AND AP621 >= "
        "3000           ))",
        "order by ", "QT621"},
       "QAV941.DBF",
       {"UF", "COD_ITEM", "NOME_ITEM", "QT504", "AP621", "QT621"},
       [](const TableRows& t, const Row& r) {
         const auto code = number(t, r, "COD_ITEM");
         return code > 12000000 && code < 13000000 && number(t, r, "QT504") > 200000 && number(t, r, "AP621") >= 300000;
       },
       "QT621",
       false,
       2,
       20},
  };
  return cases;
}

TEST_F(Qav94Sql, AnswersAreTheTableRowsTheStatementSelects) {
  for (const QueryCase& query : queryCases()) {
    SCOPED_TRACE(query.name);
    const std::string statement = query.lines.empty() ? readFile(kSourceDir / "tools" / "sample-statement.sql")
                                                      : joinLines(query.lines, "\n");
    const ProcessResult result = runStatement(statement);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    PrintedAnswer answer = parseAnswer(result.out);

    const TableRows table = readTableRows(tables_ / query.table);
    std::vector<Row> expected;
    for (const Row& row : table.rows) {
      if (!query.selects(table, row)) continue;
      Row& projected = expected.emplace_back();
      for (const std::string& column : query.columns) projected.push_back(row[table.column(column)]);
    }
    ASSERT_GE(expected.size(), query.fewest) << "the sample data no longer exercise this case";
    ASSERT_LE(expected.size(), query.most) << "the sample data no longer exercise this case";
    EXPECT_EQ(answer.count, answer.rows.size());

    if (query.orderColumn != nullptr) {
      const auto key = static_cast<std::size_t>(
          std::find(query.columns.begin(), query.columns.end(), query.orderColumn) - query.columns.begin());
      for (std::size_t i = 1; i < answer.rows.size(); ++i) {
        const std::int64_t before = hundredths(answer.rows[i - 1][key]);
        const std::int64_t after = hundredths(answer.rows[i][key]);
        EXPECT_TRUE(query.descending ? before >= after : before <= after) << "rows " << i - 1 << " and " << i;
      }
    }
    std::sort(answer.rows.begin(), answer.rows.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(answer.rows, expected);
  }
}

TEST_F(Qav94Sql, StatementFilesInUtf8AndWindows1252GiveTheSameAnswer) {
  const std::vector<std::string> lines = {
      "SELECT ", "UF,COD_ITEM,NOME_ITEM",
      "FROM ",   "\"QAV941.DBF\"",
      "WHERE",   "( NOME_ITEM = \"BRASILÉIA\" OR NOME_ITEM = \"MÂNCIO LIMA\" OR NOME_ITEM = \"TARAUACÁ\")"};
  const std::string utf8 = joinLines(lines, "\n");
  // UTF-16 of text whose characters all lie in Windows-1252, after its byte-order mark.
  const auto utf16 = [](const std::string& utf8Text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text::fromUtf8(utf8Text)) {
      const char32_t unit = text::codePointOfAnsi(static_cast<unsigned char>(c));
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  const std::vector<std::pair<const char*, std::string>> files = {
      {"UTF-8, LF", utf8},
      {"Windows-1252, CR LF", text::fromUtf8(joinLines(lines, "\r\n"))},
      {"UTF-8 with a byte-order mark, CR LF", "\xEF\xBB\xBF" + joinLines(lines, "\r\n")},
      {"Windows-1252, CR", text::fromUtf8(joinLines(lines, "\r"))},
      {"UTF-16 little-endian, CR LF", utf16(joinLines(lines, "\r\n"), false)},
      {"UTF-16 big-endian, LF", utf16(utf8, true)},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const ProcessResult result = runStatement(bytes);
    ASSERT_EQ(result.status, 0) << result.err;
    const PrintedAnswer answer = parseAnswer(result.out);
    ASSERT_EQ(answer.rows.size(), 3u);
    std::vector<std::string> names;
    for (const Row& row : answer.rows) names.push_back(text::toUtf8(row[2]));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BRASILÉIA", "MÂNCIO LIMA", "TARAUACÁ"}));
  }
}

TEST_F(Qav94Sql, FailuresPrintTheMessageAndExitWithStatus1) {
  struct FailureCase {
    const char* name;
    std::string statement;
    std::filesystem::path directory;
    std::string mentioned;  // a text the message must contain, in UTF-8
  };
  const std::vector<FailureCase> cases = {
      {"syntax error", "SELECT \nFROM \n\"QAV941.DBF\"\n", tables_, ""},
      {"unknown column", "SELECT \nUF,QT999\nFROM \n\"QAV941.DBF\"\n", tables_, "QT999"},
      {"missing table", "SELECT \n*\nFROM \n\"QAV943.DBF\"\n", tables_, "QAV943.DBF"},
      {"missing directory", "SELECT \n*\nFROM \n\"QAV941.DBF\"\n", scratch_.path() / "nowhere", "nowhere"},
  };
  for (const FailureCase& failure : cases) {
    SCOPED_TRACE(failure.name);
    const ProcessResult result = runStatement(failure.statement, failure.directory);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(result.err.empty());
    EXPECT_TRUE(isCleanUtf8(result.err)) << result.err;
    EXPECT_NE(result.err.find(failure.mentioned), std::string::npos) << result.err;
  }

  const auto missingFile = scratch_.path() / "missing.sql";
  const ProcessResult unreadable = runProcess({QAV94_SQL, tables_.string(), missingFile.string()}, scratch_.path());
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err, "Não foi possível ler o arquivo " + missingFile.string() + "\n");

  // clang-format off
  const ProcessResult brokenUtf16 = runStatement(std::string("\xFF\xFE" "S\0E\0L", 7));
  // clang-format on
  EXPECT_EQ(brokenUtf16.status, 1);
  EXPECT_EQ(brokenUtf16.err, "O arquivo de comando começa como UTF-16, mas não é UTF-16 válido\n");

  // A character Windows-1252 lacks is refused, not asked for as '?' (which "?ód?" would match).
  const std::string lodz = "SELECT UF FROM \"QAV941.DBF\" WHERE NOME_ITEM = \"Łódź\"";
  // clang-format off
  const std::string lodzUtf16 = std::string("\xFF\xFE" "S\0E\0L\0", 8) + "\x41\x01";  // "SELŁ"
  // clang-format on
  for (const std::string& statement : {lodz, "\xEF\xBB\xBF" + lodz, lodzUtf16}) {
    const ProcessResult refused = runStatement(statement);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "O arquivo de comando tem o caractere U+0141, sem equivalente em Windows-1252\n");
  }

  // Line ends of CR alone count as line ends: the fault is on line 3.
  const ProcessResult crOnly = runStatement("SELECT \rUF,\rFROM \"QAV941.DBF\"\r");
  EXPECT_EQ(crOnly.status, 1);
  EXPECT_TRUE(crOnly.err.starts_with("Erro de sintaxe na linha 3, coluna 1:")) << crOnly.err;

  const ProcessResult usage = runProcess({QAV94_SQL, tables_.string()}, scratch_.path());
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("uso: qav94-sql"), std::string::npos) << usage.err;
}

// A statement file is read whole before anything runs: what is no regular file of a statement's
// size is refused unread (a FIFO would wait for a writer forever, a device never end).
TEST_F(Qav94Sql, StatementFilesThatCannotBeStatementsAreRefusedUnread) {
  const auto fifo = scratch_.path() / "fifo.sql";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto large = scratch_.path() / "large.sql";
  writeFile(large, "SELECT * FROM \"QAV941.DBF\"" + std::string(std::size_t{1} << 20, ' '));
  const struct {
    std::filesystem::path file;
    std::string message;
  } cases[] = {
      {fifo, "O arquivo de comando " + fifo.string() + " não é um arquivo comum"},
      {"/dev/zero", "O arquivo de comando /dev/zero não é um arquivo comum"},
      {tables_, "O arquivo de comando " + tables_.string() + " não é um arquivo comum"},
      {large, "O arquivo de comando " + large.string() + " tem mais de 1024 KB"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = runProcess({QAV94_SQL, tables_.string(), c.file.string()}, scratch_.path());
    EXPECT_EQ(result.status, 1) << c.file;
    EXPECT_EQ(result.err, c.message + "\n");
  }
  // At the bound, a statement file still runs.
  const ProcessResult atTheBound =
      runStatement("SELECT UF FROM \"QAV942.DBF\"" + std::string((std::size_t{1} << 20) - 28, ' '));
  EXPECT_EQ(atTheBound.status, 0) << atTheBound.err;
}

// A file name, a .cpg text or the statement's own text can carry terminal commands into a message.
TEST_F(Qav94Sql, ControlBytesInMessagesArePrintedEscaped) {
  const ProcessResult missing = runStatement("SELECT * FROM \"\x1b]0;x\x07.DBF\"");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("\\x1b]0;x\\x07.DBF"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.err.find('\x1b'), std::string::npos);

  writeFile(tables_ / "QAV942.CPG", "\x1b[2JKOI8");
  const ProcessResult cpg = runStatement("SELECT UF FROM \"QAV942.DBF\"");
  EXPECT_EQ(cpg.status, 1);
  EXPECT_NE(cpg.err.find("\"\\x1b[2JKOI8\" do arquivo .cpg"), std::string::npos) << cpg.err;
}

// A table that asks for more memory than there is (here a sparse file of 2 TB, every record kept)
// is refused in Portuguese, never with the runtime's "std::bad_alloc".
TEST_F(Qav94Sql, RunningOutOfMemoryIsSaidInPortuguese) {
  if (readFile("/proc/sys/vm/overcommit_memory").starts_with("1"))
    GTEST_SKIP() << "the system promises any amount of memory";
  const auto huge = scratch_.path() / "huge";
  std::filesystem::create_directory(huge);
  std::string header = qav94::testing::tableBytes({{"NOME", 'C', 250}}, {});
  header.pop_back();  // the end-of-file mark: records follow
  const std::size_t records = (std::size_t{2} << 40) / 251;
  for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>(records >> (8 * i));
  writeFile(huge / "H.DBF", header);
  std::filesystem::resize_file(huge / "H.DBF", header.size() + records * 251);
  const auto file = scratch_.path() / "statement.sql";
  writeFile(file, "SELECT * FROM \"H.DBF\"");
  // The sanitizers' allocator fails such a request instead of ending the process.
  const ProcessResult result =
      runProcess({"/usr/bin/env", "ASAN_OPTIONS=allocator_may_return_null=1", QAV94_SQL, huge.string(), file.string()},
                 scratch_.path());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Memória insuficiente para executar a consulta\n");
}

// A value holding a TAB, a line end or a backslash must not split its row or field.
TEST_F(Qav94Sql, TabsLineEndsAndBackslashesInValuesAreEscaped) {
  qav94::testing::writeTable(tables_ / "X.DBF", {{"NOME", 'C', 20}, {"COD", 'N', 3}},
                             {{"A\tB", "1"}, {"linha1\r\nlinha2", "2"}, {"C:\\dados\\n", "3"}, {"fim\n", "4"}});
  const ProcessResult result = runStatement("SELECT NOME, COD FROM \"X.DBF\"");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "A\\tB\t1\nlinha1\\r\\nlinha2\t2\nC:\\\\dados\\\\n\t3\nfim\\n\t4\nROWS 4\n");
}

// A value holding ESC sequences or other control bytes must reach the terminal as visible text,
// never as commands; a backslash written as text stays distinct from an escape.
TEST_F(Qav94Sql, ControlBytesInValuesArePrintedEscaped) {
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> values = {
      {"\x1b]0;titulo\x07" "fim", "\\x1b]0;titulo\\x07fim"},     // sets the window title
      {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},                      // clears the screen; DEL
      {std::string("a\0b\x01\x1f", 5), "a\\x00b\\x01\\x1f"},
      {"\x9d" "8;;x\x9d", "\\x9d8;;x\\x9d"},                // undefined in Windows-1252: C1 OSC
      {"\\x1b", "\\\\x1b"},                                // typed text, not an escape
      {"A\xC7\xC3O \x80\x9F", "AÇÃO €Ÿ"},                    // printable bytes stay as they are
  };
  // clang-format on
  qav94::testing::Rows rows;
  std::string expected;
  for (std::size_t i = 0; i < values.size(); ++i) {
    rows.push_back({values[i].first, std::to_string(i)});
    expected += values[i].second + "\t" + std::to_string(i) + "\n";
  }
  qav94::testing::writeTable(tables_ / "X.DBF", {{"NOME", 'C', 20}, {"COD", 'N', 3}}, rows);
  const ProcessResult result = runStatement("SELECT NOME, COD FROM \"X.DBF\"");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, expected + "ROWS " + std::to_string(values.size()) + "\n");
}

// A country-wide SELECT * runs to megabytes: every row and field must come through the
// chunked output intact.
TEST_F(Qav94Sql, LargeAnswersArePrintedWhole) {
  const auto country = scratch_.path() / "country";
  const ProcessResult made = runProcess({QAV94_MKDATA, "--country", country.string()}, scratch_.path());
  ASSERT_EQ(made.status, 0) << made.err;
  const ProcessResult result = runStatement("SELECT *\nFROM \"QAV941.DBF\"\n", country);
  ASSERT_EQ(result.status, 0) << result.err;
  ASSERT_GT(result.out.size(), std::size_t{2} << 20);  // more than one chunk
  const PrintedAnswer answer = parseAnswer(result.out);
  const TableRows table = readTableRows(country / "QAV941.DBF");
  EXPECT_EQ(answer.count, table.rows.size());
  EXPECT_EQ(answer.rows, table.rows);
}

}  // namespace
}  // namespace qav94::tools::testing
