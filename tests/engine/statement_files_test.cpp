// Statements and the answers they give, as data: every queries/*.test file run over the fixture
// tables. A case is
//
//   query
//   <the statement's lines, as a statement file of qav94-sql holds them>
//   ----
//   <the answer exactly as qav94-sql prints it: TAB-separated rows, then "ROWS n">
//
// Lines starting with '#' and blank lines between cases are comments.

#include <algorithm>
#include <stdio.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "engine/query.hpp"
#include "tests/engine/fixture_tables.hpp"
#include "text/encoding.hpp"
#include "tools/sqlrun/answer_printer.hpp"
#include "tools/sqlrun/statement_file.hpp"

namespace qav94::engine {
namespace {

namespace fs = std::filesystem;

struct StatementCase {
  std::string where;  // "comparisons.test:12", the line of its "query"
  std::string statement;
  std::string answer;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The cases of one file; a case the file does not finish is a failure naming its line.
std::vector<StatementCase> casesOf(const fs::path& file) {
  const std::vector<std::string> lines = linesOf(testing::readFile(file));
  std::vector<StatementCase> cases;
  std::size_t i = 0;
  auto where = [&](std::size_t line) { return file.filename().string() + ":" + std::to_string(line + 1); };
  while (i < lines.size()) {
    if (lines[i].empty() || lines[i].starts_with("#")) {
      ++i;
      continue;
    }
    if (lines[i] != "query") {
      ADD_FAILURE() << where(i) << ": expected \"query\", found \"" << lines[i] << "\"";
      return cases;
    }
    StatementCase c{where(i), "", ""};
    for (++i; i < lines.size() && lines[i] != "----"; ++i) c.statement += lines[i] + "\n";
    for (++i; i < lines.size(); ++i) {
      c.answer += lines[i] + "\n";
      if (lines[i].starts_with("ROWS ")) break;
    }
    if (i >= lines.size()) {
      ADD_FAILURE() << c.where << ": the case has no \"----\" or no \"ROWS n\" line";
      return cases;
    }
    cases.push_back(c);
    ++i;
  }
  return cases;
}

// What qav94-sql prints for the statement over the folder's tables.
std::string printed(const std::string& statement, const fs::path& folder) {
  Query query;
  query.setDatabaseName(folder);
  query.sql() = tools::statementLines(statement);
  query.open();
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  tools::printAnswer(query, out);  // a write to memory does not fail
  std::fclose(out);
  std::string text(buffer, size);
  free(buffer);
  return text;
}

TEST(StatementFiles, EachStatementGivesTheAnswerWrittenBelowIt) {
  const testing::ScratchDirectory tables;
  test::writeFixtureTables(tables.path());
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(QAV94_ENGINE_TEST_DIR) / "queries"))
    if (entry.path().extension() == ".test") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const std::vector<StatementCase> cases = casesOf(file);
    EXPECT_FALSE(cases.empty()) << file;
    for (const StatementCase& c : cases) {
      try {
        EXPECT_EQ(printed(c.statement, tables.path()), c.answer) << c.where << "\n" << c.statement;
      } catch (const EngineError& error) {
        ADD_FAILURE() << c.where << ": " << text::toUtf8(error.what()) << "\n" << c.statement;
      }
    }
  }
}

}  // namespace
}  // namespace qav94::engine
