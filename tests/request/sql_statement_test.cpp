/*
 * Checks how chosen variables and products become column names, and how those names, the
 * geographic conditions, the criterion and the ordering become the lines of a SELECT statement.
 * Small helpers build the fixed-column input lines that carry the tags and codes. The statement
 * tests fill a SqlRequest and compare what buildSqlStatement returns, blanks included, since a
 * line's trailing blank belongs to the expected text.
 */
#include "request/sql_statement.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "request/lines.hpp"
#include "tests/support/worked_examples.hpp"
#include "text/encoding.hpp"

namespace qav94::request {
namespace {

// A variable line as the variables dialog holds it: label, blanks, tabs, tag from column 52.
std::string variableLine(const std::string& label, std::size_t blanks, std::size_t tabs, const std::string& tag) {
  // Label, blanks and tabs must add up to 51 characters to put the tag in column 52, as 11 + 40 do
  // for UF; ansi keeps an accented letter to one of them.
  return text::ansi(label) + std::string(blanks, ' ') + std::string(tabs, '\t') + tag;
}
// A product line: name and mark blank-filled to column 54, code in 55-57, then what follows.
std::string productLine(const std::string& name, const std::string& code, const std::string& after = " ") {
  std::string line = text::ansi(name);
  // Counts on one byte per letter, hence the ansi above; a longer name would be cut here, which
  // keeps the code in column 55.
  line.resize(54, ' ');
  return line + code + after;
}

const std::string kUf = variableLine("SIGLA DA UF", 40, 0, "UF");
const std::string kCode = variableLine("CODIGO DO ITEM(UF/MUN)", 29, 0, "COD_ITEM");
const std::string kName = variableLine("NOME DO ITEM", 39, 0, "NOME_ITEM");
// A tab counts as one character: 13 + 34 + 4 is 51 again.
const std::string kPlanted = variableLine("AREA_PLANTADA", 34, 4, "AP");
const std::string kHarvested = variableLine("AREA_COLHIDA", 37, 2, "AC");
const std::string kQuantity = variableLine("QUANTIDADE", 41, 0, "QT");
const std::string kPrice = variableLine("PREÇO", 46, 0, "PR");
const std::vector<std::string> kAllVariables = {kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice};

const std::string kAcreTotal = "COD_ITEM=120000";
const std::string kAcreMunicipalities = "COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \"";

TEST(ColumnLists, IdentificationFirstThenMeasuresProductByProduct) {
  const auto rice = productLine("ARROZ(EM CASCA)(1)", "504", "");
  const auto maize = productLine("MILHO(GRÃO)(1)", "621");
  const auto lists = buildColumnLists({kUf, kCode, kName, kQuantity, kPlanted}, {rice, maize});
  // The measures keep the order they were chosen in, QT before AP, and the whole set repeats for
  // the next product.
  EXPECT_EQ(lists.names, (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", "QT504", "AP504", "QT621", "AP621"}));
  ASSERT_EQ(lists.headings.size(), 7u);
  EXPECT_EQ(lists.headings[2], "NOME_ITEM");
  const std::string& heading = lists.headings[3];
  EXPECT_EQ(heading.size(), 56u);
  EXPECT_EQ(heading.substr(0, 3), "QT-");
  // After the tag and a dash come the first 48 characters of the product line, and columnName can
  // still get the short name back out of the heading.
  EXPECT_EQ(heading.substr(3, 48), rice.substr(0, 48));
  EXPECT_EQ(columnName(heading), "QT504");
}

TEST(ColumnLists, EmptyChoiceMeansEveryVariable) {
  const std::vector<std::string> none;
  // Equal addresses show that the full list itself comes back, not a copy of it.
  EXPECT_EQ(&variablesInEffect(none, kAllVariables), &kAllVariables);
  const auto lists = buildColumnLists(variablesInEffect(none, kAllVariables), {productLine("ABACAXI(1)", "701")});
  EXPECT_EQ(lists.names, (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"}));
}

TEST(SqlStatement, FirstWorkedExample) {
  SqlRequest request;
  request.columnNames = {"UF", "COD_ITEM", "NOME_ITEM", "QT504", "QT621"};
  request.municipal = true;
  request.geographicConditions = {kAcreTotal, kAcreMunicipalities};
  request.orderingLines = {productVariableLine(kQuantity, productLine("ARROZ(EM CASCA)(1)", "504", ""))};
  request.descending = true;
  EXPECT_EQ(buildSqlStatement(request).lines, testing::kWorkedExample1Lines);
}

TEST(SqlStatement, SecondWorkedExample) {
  SqlRequest request;
  request.columnNames = {"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"};
  request.geographicConditions = {kAcreTotal};
  request.criterionFragments = {"QT701 > 1000           ", "AND AP701 >= 10             "};
  EXPECT_EQ(buildSqlStatement(request).lines, testing::kWorkedExample2Lines);
}

TEST(SqlStatement, GeographicLineForms) {
  struct Case {
    std::vector<std::string> conditions;
    std::vector<std::string> fragments;
    std::vector<std::string> whereLines;
  };
  // Without a criterion a lone condition ends without a blank, while several each end with one and
  // are joined by a leading OR. With a criterion the UF guard is left out, and the criterion,
  // trailing blanks and all, is repeated for each condition.
  const std::vector<Case> cases = {
      {{"COD_ITEM=120040"}, {}, {"( COD_ITEM=120040 AND UF <> \" \")"}},
      {{"COD_ITEM=120040", "COD_ITEM=120001", "COD_ITEM=120070"},
       {},
       {"( COD_ITEM=120040 AND UF <> \" \") ", " OR ( COD_ITEM=120001 AND UF <> \" \") ",
        " OR ( COD_ITEM=120070 AND UF <> \" \") "}},
      {{"COD_ITEM=120040", "COD_ITEM=120001"},
       {"QT504 > 5              "},
       {"( (COD_ITEM=120040) AND (QT504 > 5              ))",
        " OR (( COD_ITEM=120001) AND (QT504 > 5              ))"}},
  };
  for (const Case& c : cases) {
    SqlRequest request;
    request.columnNames = {"UF", "COD_ITEM", "NOME_ITEM", "QT504"};
    request.geographicConditions = c.conditions;
    request.criterionFragments = c.fragments;
    const auto lines = buildSqlStatement(request).lines;
    ASSERT_EQ(lines.size(), 5 + c.whereLines.size());
    // SELECT, one column line, FROM, the table and WHERE come first; four names need just one
    // column line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), c.whereLines);
  }
}

TEST(SqlStatement, ColumnListSplitsAfter41And40And40Names) {
  SqlRequest request;
  request.geographicConditions = {kAcreTotal};
  // 160 names split as 41, 40, 40 and 39: C0 to C40, C41 to C80, C81 to C120 and C121 to C159. The
  // running numbers show where each line breaks, and a continued line opens with the comma.
  for (int i = 0; i < 160; ++i) request.columnNames.push_back("C" + std::to_string(i));
  const auto statement = buildSqlStatement(request);
  ASSERT_EQ(statement.lines.size(), 9u);  // SELECT, four column lines, FROM, table, WHERE, one condition
  EXPECT_EQ(statement.lines[1].substr(0, 6), "C0,C1,");
  EXPECT_EQ(statement.lines[1].substr(statement.lines[1].size() - 4), ",C40");
  EXPECT_EQ(statement.lines[2].substr(0, 5), ",C41,");
  EXPECT_EQ(statement.lines[4].substr(0, 6), ",C121,");
  EXPECT_EQ(statement.lines[4].substr(statement.lines[4].size() - 5), ",C159");
  for (int k = 1; k <= 4; ++k) EXPECT_LE(statement.lines[k].size(), kMaxLineLength);

  request.columnNames.resize(41);
  EXPECT_EQ(buildSqlStatement(request).lines[2], "FROM ");  // 41 names still fit the first line
  request.selectAll = true;
  EXPECT_EQ(buildSqlStatement(request).lines[1], "*");
}

TEST(SqlStatement, MoreThan160NamesWithoutSelectAllAreRefusedNotSpilledPastTheFourLines) {
  SqlRequest request;
  request.geographicConditions = {kAcreTotal};
  // One name more than the test above gets through, so this is the first count refused.
  for (int i = 0; i < 161; ++i) request.columnNames.push_back("C" + std::to_string(i));
  EXPECT_THROW(buildSqlStatement(request), std::invalid_argument);
  request.columnNames.resize(251, "QT504");
  EXPECT_THROW(buildSqlStatement(request), std::invalid_argument);
  // The star takes the list's place, so the same 251 names that were just refused now pass.
  request.selectAll = true;  // what the query does with such a list
  EXPECT_EQ(buildSqlStatement(request).lines[1], "*");
}

TEST(SqlStatement, OrderingDirection) {
  const std::string nameOrder = kName;
  const std::string planted = productVariableLine(kPlanted, productLine("ABACATE(2)", "401"));
  struct Case {
    std::vector<std::string> ordering;
    bool descending;
    std::vector<std::string> tail;
  };
  // SQL applies desc to just the column before it, so each column but the last carries its own and
  // the closing line serves the last: with three columns the list ends in a bare UF and the next
  // line holds its desc. Ascending is the default and adds nothing.
  const std::vector<Case> cases = {
      {{nameOrder}, false, {"order by ", "NOME_ITEM"}},
      {{nameOrder, planted}, false, {"order by ", "NOME_ITEM,AP401"}},
      {{planted}, true, {"order by ", "AP401", "desc "}},
      // One direction for the whole ordering: every column descends.
      {{nameOrder, planted, kUf}, true, {"order by ", "NOME_ITEM desc,AP401 desc,UF", "desc "}},
  };
  for (const Case& c : cases) {
    SqlRequest request;
    request.columnNames = {"UF", "COD_ITEM", "NOME_ITEM", "AP401"};
    request.geographicConditions = {kAcreTotal};
    request.orderingLines = c.ordering;
    request.descending = c.descending;
    const auto lines = buildSqlStatement(request).lines;
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.tail.size()), lines.end()), c.tail);
  }
}

}  // namespace
}  // namespace qav94::request
