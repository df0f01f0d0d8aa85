// Numeric comparisons with constants run in integer arithmetic, joined per field and, in an OR
// whose alternatives all start with one field, chosen from a table of ranges. Whatever the shape,
// the answer must be what exact decimal order gives: checked here against compareDecimal over
// values and constants around every boundary the integer form has (fraction digits beyond the
// field's, 18-digit limits, negatives, blanks).

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/decimal_number.hpp"
#include "engine/error.hpp"
#include "engine/query.hpp"
#include "tests/support/table_files.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// V N9,2, W N6,0 and X N24,4 (too wide for the integer form from 15 integer digits on).
const testing::Rows kRows = {
    {"R0", "", "", ""},
    {"R1", "-2.5", "-5", "-123456789012345678.5"},
    {"R2", "-0.01", "0", "-0.0001"},
    {"R3", "0", "1", "0"},
    {"R4", "0.01", "119999", "9.5"},
    {"R5", "9.49", "120000", "9.5001"},
    {"R6", "9.5", "120001", "120000"},
    {"R7", "9.51", "129999", "999999999999999.9999"},
    {"R8", "10", "130000", "1000000000000000"},
    {"R9", "99999.99", "999999", "123456789012345678.5"},
    {"R10", "-99999.99", "-99999", "-1000000000000000"},
    {"R11", "1", "2", "3"},  // V becomes "   9.505" below: more decimals than the field holds
};
constexpr std::size_t kPatchedRow = 11;

// clang-format off
const std::vector<std::string> kConstants = {
    "-1000000", "-2.5", "-2.49", "-0.005", "0", "0.001", "9.5", "9.505", "9.5000001", "10", "120000",
    "120000.5", "999999999999999.99995", "99999999999999999999", "-99999999999999999999", "0.0000000000000000001",
};
// clang-format on

const char* const kOperators[] = {"=", "<>", "<", ">", "<=", ">="};

bool holds(std::string_view op, int order) {
  if (op == "=") return order == 0;
  if (op == "<>") return order != 0;
  if (op == "<") return order < 0;
  if (op == ">") return order > 0;
  if (op == "<=") return order <= 0;
  return order >= 0;
}

std::optional<DecimalNumber> numberOf(std::string_view text) {
  DecimalNumber n;
  if (parseDecimal(text, n) != DecimalParse::Number) return std::nullopt;
  return n;
}

// field op constant, exactly; an empty value holds nothing.
bool compares(std::string_view value, std::string_view op, std::string_view constant) {
  const std::optional<DecimalNumber> v = numberOf(value);
  return v && holds(op, compareDecimal(*v, *numberOf(constant)));
}

void join(std::string& names, const std::string& name) {
  if (!names.empty()) names += '/';
  names += name;
}

class NumberCondition : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<FieldSpec> fields = {{"NOME", 'C', 4}, {"V", 'N', 9, 2}, {"W", 'N', 6}, {"X", 'N', 24, 4}};
    std::string bytes = testing::tableBytes(fields, kRows);
    const std::size_t recordLength = 1 + 4 + 9 + 6 + 24;
    bytes.replace(32 + 4 * 32 + 1 + kPatchedRow * recordLength + 1 + 4, 9, "    9.505");
    testing::writeFile(directory_ / "T.DBF", bytes);
    values_ = {{}, {}, {}};
    for (std::size_t r = 0; r < kRows.size(); ++r)
      for (std::size_t f = 0; f < 3; ++f) values_[f].push_back(r == kPatchedRow && f == 0 ? "9.505" : kRows[r][f + 1]);
  }

  // The names of the rows the condition selects, joined by "/".
  std::string answer(const std::string& where) {
    Query query;
    query.setDatabaseName(directory_.path());
    query.sql() = {"SELECT NOME FROM \"T.DBF\" WHERE " + where};
    query.open();
    std::string names;
    for (query.first(); !query.eof(); query.next()) join(names, query.fieldText(0));
    return names;
  }

  // The names of the rows whose values of field f pass.
  std::string expected(std::size_t f, const std::function<bool(std::string_view value, std::size_t row)>& passes) {
    std::string names;
    for (std::size_t r = 0; r < kRows.size(); ++r)
      if (passes(values_[f][r], r)) join(names, kRows[r][0]);
    return names;
  }

  testing::ScratchDirectory directory_;
  std::vector<std::vector<std::string>> values_;  // of V, W, X by row, as stored
};

const char* const kFields[] = {"V", "W", "X"};

TEST_F(NumberCondition, OneComparisonEitherWayRound) {
  for (std::size_t f = 0; f < 3; ++f)
    for (const std::string_view op : kOperators)
      for (const std::string& c : kConstants) {
        const std::string field = kFields[f];
        const auto passes = [&](std::string_view v, std::size_t) { return compares(v, op, c); };
        EXPECT_EQ(answer(field + " " + std::string(op) + " " + c), expected(f, passes)) << field << op << c;
        // c op V is V mirrored-op c
        const std::string mirrored = op == "<"    ? ">"
                                     : op == ">"  ? "<"
                                     : op == "<=" ? ">="
                                     : op == ">=" ? "<="
                                                  : std::string(op);
        EXPECT_EQ(answer(c + " " + mirrored + " " + field), expected(f, passes)) << c << mirrored << field;
      }
}

TEST_F(NumberCondition, RangesOfOneFieldOredTogether) {
  for (std::size_t f = 0; f < 3; ++f)
    for (std::size_t i = 0; i < kConstants.size(); ++i)
      for (std::size_t j = 0; j < kConstants.size(); j += 3) {
        const std::string& a = kConstants[i];
        const std::string& b = kConstants[j];
        const std::string& c = kConstants[(i + j) % kConstants.size()];
        const std::string v = kFields[f];
        // Every alternative led by tests of v: chosen by range.
        const std::string chosen = "(" + v + " > " + a + " AND " + v + " <= " + b + ") OR (" + v + " >= " + b +
                                   " AND " + v + " < " + a + " AND NOME <> \"R6\") OR " + v + " = " + c;
        EXPECT_EQ(answer(chosen), expected(f,
                                           [&](std::string_view x, std::size_t row) {
                                             return (compares(x, ">", a) && compares(x, "<=", b)) ||
                                                    (compares(x, ">=", b) && compares(x, "<", a) && row != 6) ||
                                                    compares(x, "=", c);
                                           }))
            << chosen;
        // A <> in a lead, or a lead on another field: tested alternative by alternative.
        const std::string plain = "(" + v + " <> " + a + " AND " + v + " < " + b + ") OR (W >= " + c + " AND " + v +
                                  " > " + a + ")";
        EXPECT_EQ(answer(plain), expected(f,
                                          [&](std::string_view x, std::size_t row) {
                                            return (compares(x, "<>", a) && compares(x, "<", b)) ||
                                                   (compares(values_[1][row], ">=", c) && compares(x, ">", a));
                                          }))
            << plain;
      }
}

TEST_F(NumberCondition, FieldsComparedWithEachOtherAtDifferentScales) {
  const struct {
    std::string where;
    std::size_t left, right;
    std::string op;
  } cases[] = {
      {"V < W", 0, 1, "<"}, {"W >= V", 1, 0, ">="}, {"X = V", 2, 0, "="}, {"X <> W", 2, 1, "<>"}, {"V = V", 0, 0, "="}};
  for (const auto& c : cases) {
    std::string names;
    for (std::size_t r = 0; r < kRows.size(); ++r) {
      const std::optional<DecimalNumber> a = numberOf(values_[c.left][r]);
      const std::optional<DecimalNumber> b = numberOf(values_[c.right][r]);
      if (a && b && holds(c.op, compareDecimal(*a, *b))) join(names, kRows[r][0]);
    }
    EXPECT_EQ(answer(c.where), names) << c.where;
  }
}

// The value of the field a range choice reads first is the first one an OR of ranges reads.
TEST_F(NumberCondition, ABadValueIsReportedByEveryShape) {
  std::string bytes = testing::readFile(directory_ / "T.DBF");
  bytes.replace(32 + 4 * 32 + 1 + 3 * (1 + 4 + 9 + 6 + 24) + 1 + 4 + 9, 6, "  1x20");
  testing::writeFile(directory_ / "T.DBF", bytes);
  const std::string message = "Valor inválido \"  1x20\" no campo W do registro 4 da tabela " +
                              (directory_ / "T.DBF").string();
  for (const std::string where :
       {"W > 0", "(W > 0 AND W < 10) OR (W >= 100 AND W < 200)", "W = 1 OR W = 2 OR W = 3", "V = 0 AND W = 1"}) {
    try {
      answer(where);
      ADD_FAILURE() << where;
    } catch (const EngineError& e) {
      EXPECT_EQ(text::toUtf8(e.what()), message) << where;
    }
  }
  EXPECT_EQ(answer("V = 0 OR W = 1"), "R3");  // R3 is chosen by V before W is read
}

}  // namespace
}  // namespace qav94::engine
