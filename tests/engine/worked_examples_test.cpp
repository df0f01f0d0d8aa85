// The statements the query builder writes, run over small survey tables with the full column
// layout: the two worked examples and the largest shapes the builder can produce.

#include "tests/support/worked_examples.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/query.hpp"
#include "request/survey_layout.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

using testing::SurveyRow;

// Runs statements through Query against tables that the test writes into its own scratch
// directory, and compares whole rows as text.
class WorkedExamples : public ::testing::Test {
 protected:
  // Every answer row, its fields joined by "|".
  std::vector<std::string> rows(const std::vector<std::string>& lines) {
    // A new Query is opened on every call, so a test can rewrite the table between two calls and
    // get the new contents.
    Query query;
    query.setDatabaseName(directory_.path());
    query.sql() = lines;
    query.open();
    std::vector<std::string> out;
    for (query.first(); !query.eof(); query.next()) {
      std::string row;
      for (std::size_t j = 0; j < query.fieldCount(); ++j) {
        if (j > 0) row += '|';
        row += text::toUtf8(query.fieldText(j));
      }
      out.push_back(row);
    }
    // The walk from first() to eof() must visit exactly as many rows as the query reports.
    EXPECT_EQ(out.size(), query.recordCount());
    return out;
  }

  testing::ScratchDirectory directory_;
};

// The rows that must be left out carry large figures, 99999 and 70000, and would head the list if
// a condition let them through. The order is numeric: as text, "987.25" would come before
// "51234.5" in a descending sort. The two rows with 1200 keep their table order.
TEST_F(WorkedExamples, AcreTotalAndMunicipalitiesByRiceDescending) {
  testing::writeSurveyTable(directory_ / "QAV941.DBF",
                            {
                                {"AC", "120000", "ACRE", {{"QT504", "51234.5"}, {"QT621", "80000"}}},
                                {"AC", "120010", text::ansi("BRASILÉIA"), {{"QT504", "1200"}, {"QT621", "300"}}},
                                {"AC", "120020", "BUJARI", {{"QT504", "987.25"}, {"QT621", "0"}}},
                                {"", "120025", "SEM UF", {{"QT504", "99999"}}},  // blank UF: left out
                                {"AC", "120030", "CAPIXABA", {{"QT504", "1200"}, {"QT621", "12"}}},  // ties BRASILÉIA
                                {"AM", "130000", "AMAZONAS", {{"QT504", "70000"}}},  // 130000 is not < 130000
                                {"AM", "130010", "MANAUS", {{"QT504", "5"}}},
                            });
  const std::vector<std::string> expected = {
      "AC|120000|ACRE|51234.5|80000",
      "AC|120010|BRASILÉIA|1200|300",
      "AC|120030|CAPIXABA|1200|12",
      "AC|120020|BUJARI|987.25|0",
  };
  EXPECT_EQ(rows(testing::kWorkedExample1Lines), expected);
}

// The first four cases move one figure at a time across its limit: 10 passes and 9.99 does not,
// 1000.01 passes and 1000 does not, so the first limit is inclusive and the second is strict. The
// Amazonas row exceeds both limits and must still stay out, since its place does not match.
TEST_F(WorkedExamples, AcreTotalWithTwoCriteriaOnPineapple) {
  const std::vector<std::string>& lines = testing::kWorkedExample2Lines;
  const struct {
    std::string ap701, qt701;
    std::vector<std::string> expected;
  } cases[] = {
      {"10", "1000.01", {"AC|120000|ACRE|10|9.5|1000.01|0.25"}},
      {"250.5", "35000", {"AC|120000|ACRE|250.5|9.5|35000|0.25"}},
      {"9.99", "35000", {}},
      {"10", "1000", {}},
      {"", "35000", {}},  // an empty figure meets no criterion
  };
  for (const auto& c : cases) {
    testing::writeSurveyTable(
        directory_ / "QAV942.DBF",
        {{"AC", "120000", "ACRE", {{"AP701", c.ap701}, {"AC701", "9.5"}, {"QT701", c.qt701}, {"PR701", "0.25"}}},
         {"AM", "130000", "AMAZONAS", {{"AP701", "500"}, {"QT701", "90000"}}}});
    EXPECT_EQ(rows(lines), c.expected) << c.ap701 << " " << c.qt701;
  }
}

// The largest statements the builder writes: 30 geographic lines, four criteria whose values end
// in blanks (one of all 15 digits), 160 columns over four lines, 21 ordering columns.
class BuilderShapes : public WorkedExamples {
 protected:
  // One state total and 40 municipalities whose figures all follow from i, so the tests can
  // compute their expected rows. For i = 8 the code is 120080, the name MUNICIPIO 92, QT504 is 1,
  // AP504 is 8 and QT621 is 2.
  void SetUp() override {
    std::vector<SurveyRow> table = {{"AC", "120000", "ACRE", {}}};
    for (int i = 1; i <= 40; ++i)
      table.push_back(
          {"AC",
           std::to_string(120000 + 10 * i),
           "MUNICIPIO " + std::to_string(100 - i),
           {{"QT504", std::to_string(i % 7)}, {"AP504", std::to_string(i)}, {"QT621", std::to_string(i % 3)}}});
    testing::writeSurveyTable(directory_ / "QAV941.DBF", table);
  }

  static std::string code(int i) { return std::to_string(120000 + 10 * i); }
  // Pads with blanks to 15 characters: "2" gets 14 and a value of 15 digits gets none, so the AND
  // after it follows directly. Longer input is not allowed, because 15 - size() is unsigned and
  // would wrap around.
  static std::string value(const std::string& digits) { return digits + std::string(15 - digits.size(), ' '); }
};

// The lines name the codes 120010 to 120300, so the state total and municipalities 31 to 40 must
// stay out. Rows come back in table order, from 100 - 1 = 99 down to 100 - 30 = 70 in the names.
TEST_F(BuilderShapes, ThirtyGeographicLinesWithoutCriteria) {
  std::vector<std::string> lines = {"SELECT ", "UF,COD_ITEM,NOME_ITEM", "FROM ", "\"QAV941.DBF\"", "WHERE"};
  for (int i = 1; i <= 30; ++i)
    lines.push_back(std::string(i == 1 ? "( " : " OR ( ") + "COD_ITEM=" + code(i) + " AND UF <> \" \"" + ") ");
  const std::vector<std::string> answer = rows(lines);
  ASSERT_EQ(answer.size(), 30u);
  EXPECT_EQ(answer.front(), "AC|120010|MUNICIPIO 99");
  EXPECT_EQ(answer.back(), "AC|120300|MUNICIPIO 70");
}

TEST_F(BuilderShapes, ThirtyGeographicLinesWithFourCriteria) {
  // The second value fills all 15 places, so the text reads "123456789012345AND". Its condition
  // holds for every row of the table; what it tests is the reading of the number.
  const std::string criteria = "QT504 >= " + value("2") + "AND AP504 <= " + value("123456789012345") + "AND AP504 <> " +
                               value("12") + "AND QT621 = " + value("1");
  std::vector<std::string> lines = {"SELECT ", "UF,COD_ITEM,NOME_ITEM,QT504,AP504,QT621", "FROM ", "\"QAV941.DBF\"",
                                    "WHERE"};
  for (int i = 1; i <= 30; ++i)
    lines.push_back(std::string(i == 1 ? "( (" : " OR (( ") + "COD_ITEM=" + code(i) + ") AND " + "(" + criteria + "))");
  // Repeats the criteria in terms of i: QT504 is i % 7, AP504 is i and QT621 is i % 3. So i = 4 is
  // expected as "AC|120040|MUNICIPIO 96|4|4|1", while i = 1 is not, since 1 % 7 is below 2.
  std::vector<std::string> expected;
  for (int i = 1; i <= 30; ++i)
    if (i % 7 >= 2 && i != 12 && i % 3 == 1)
      expected.push_back("AC|" + code(i) + "|MUNICIPIO " + std::to_string(100 - i) + "|" + std::to_string(i % 7) + "|" +
                         std::to_string(i) + "|1");
  // Without this, an empty expectation would match a query that wrongly finds nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(rows(lines), expected);
}

TEST_F(BuilderShapes, OneHundredSixtyColumnsAndTwentyOneOrderingColumns) {
  const std::vector<std::string> names = request::survey::columnNames();
  // Leaves out the first three columns of the catalogue and takes the next 160.
  std::vector<std::string> picked(names.begin() + 3, names.begin() + 3 + 160);
  std::string lists[4];
  for (std::size_t i = 0; i < picked.size(); ++i) {
    // The first line takes 41 names (i = 0 to 40), the next two 40 each and the last 39. The comma
    // is written before a name, so lines two to four begin with one, and the parser must accept a
    // list broken at that point.
    const std::size_t line = i == 0 ? 0 : (i - 1) / 40;
    if (i > 0) lists[line] += ',';
    lists[line] += picked[i];
  }
  // QT504 and the 20 catalogue columns from index 3 to 22 make 21 terms. The "desc" that follows
  // belongs to the last of them, so QT504 itself sorts ascending.
  std::string order = "QT504";
  for (std::size_t i = 3; i < 23; ++i) order += "," + names[i];
  const std::vector<std::string> answer =
      rows({"SELECT ", lists[0], lists[1], lists[2], lists[3], "FROM ", "\"QAV941.DBF\"", "WHERE",
            "( COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \" AND UF <> \" \")", "order by ", order, "desc "});
  ASSERT_EQ(answer.size(), 40u);
  EXPECT_EQ(std::count(answer.front().begin(), answer.front().end(), '|'), 159);
  // Skips k separators and reads the number after them, counting from 0. In the last field find
  // gives npos, and substr then takes the rest of the row. The row must have more than k fields,
  // or the search starts over at its beginning.
  const auto field = [](const std::string& row, std::size_t k) {
    std::size_t at = 0;
    for (std::size_t skipped = 0; skipped < k; ++skipped) at = row.find('|', at) + 1;
    return std::stoi(row.substr(at, row.find('|', at) - at));
  };
  const std::size_t qt504 = 26;  // places in the column list
  const std::size_t ap504 = 24;
  // Compares neighbouring rows. The rows with i % 7 = 0 come first, as 7, 14, 21, 28, 35, then 1,
  // 8, 15 and so on; a sort that is not stable would break the rising AP504 within such a group.
  for (std::size_t r = 1; r < answer.size(); ++r) {
    // QT504 ascending (i % 7); every later key ties, so ties keep table order (AP504 = i rising).
    const int before = field(answer[r - 1], qt504);
    const int after = field(answer[r], qt504);
    EXPECT_TRUE(before < after || (before == after && field(answer[r - 1], ap504) < field(answer[r], ap504))) << r;
  }
}

// The star must expand to the catalogue's columns with the same names, count and order.
TEST_F(BuilderShapes, SelectStarGivesTheWholeCatalogueInTableOrder) {
  Query query;
  query.setDatabaseName(directory_.path());
  query.sql() = {"SELECT ", "*", "FROM ", "\"QAV941.DBF\"", "WHERE", "( COD_ITEM=120000 AND UF <> \" \")"};
  query.open();
  ASSERT_EQ(query.recordCount(), 1u);
  const std::vector<std::string> names = request::survey::columnNames();
  ASSERT_EQ(query.fieldCount(), names.size());
  for (std::size_t j = 0; j < names.size(); ++j) EXPECT_EQ(query.fieldName(j), names[j]);
  EXPECT_EQ(query.fieldText(2), "ACRE");
  // SetUp gives the state row no figures, yet this column far into the layout must read as "0".
  EXPECT_EQ(query.fieldText(250), "0");
}

}  // namespace
}  // namespace qav94::engine
