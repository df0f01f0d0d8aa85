/*
 * Parses statements and checks the trees, the printed form and the error texts that come out. One
 * test is driven by a data file, whose lines name either a statement that must survive printing
 * and parsing again or one that must fail with a given message. The others build statements in
 * code to pin down grouping, sort directions and size limits. unescape turns a data line into
 * statement text, and syntaxError turns a refused statement into its UTF-8 message so that both
 * can be compared as plain strings.
 */
#include "engine/statement.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/error.hpp"
#include "tests/support/statement_dump.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// "\n", "\t", "\r" and "\xHH" of the data file.
std::string unescape(std::string_view line) {
  // One pass from left to right. A backslash that ends the line, or one before an unknown letter,
  // is kept as written: "\q" stays "\q". A doubled backslash is taken as one such pair and stays
  // doubled, so "\\n" does not become a line break.
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\' || i + 1 == line.size()) {
      out += line[i];
      continue;
    }
    const char code = line[++i];
    if (code == 'n')
      out += '\n';
    else if (code == 't')
      out += '\t';
    else if (code == 'r')
      out += '\r';
    else if (code == 'x') {
      // Reads the two characters after the x as one byte: "\xE9" gives 233, the single byte E9.
      // std::stoi throws when they do not start with a hex digit, so the data file has to write
      // both digits.
      out += static_cast<char>(std::stoi(std::string(line.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += '\\';
      out += code;
    }
  }
  return out;
}

// Gives "(parsed)" when the statement is accepted, so a comparison with an expected message fails
// with readable text. An exception that is not an EngineError passes through to the test.
std::string syntaxError(std::string_view statement) {
  try {
    parseStatement(statement);
  } catch (const EngineError& e) {
    return text::toUtf8(e.what());
  }
  return "(parsed)";
}

// A line starting "ok " or "fail " is a case; other lines are skipped and not counted in checked.
TEST(Statement, EveryStatementOfTheDataFile) {
  std::ifstream in(std::string(QAV94_ENGINE_TEST_DIR) + "/statements.txt");
  ASSERT_TRUE(in);
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ok ", 0) == 0) {
      const std::string statement = unescape(line.substr(3));
      try {
        EXPECT_EQ(testing::roundTripFault(statement), "") << line;
      } catch (const EngineError& e) {
        ADD_FAILURE() << line << "\n" << text::toUtf8(e.what());
      }
      ++checked;
    } else if (line.rfind("fail ", 0) == 0) {
      // The first " | " ends the expected message, so the message cannot contain one while the
      // statement can. For "fail linha 1, coluna 8: x | SELECT" the expected text is "Erro de
      // sintaxe na linha 1, coluna 8: x" and the statement is "SELECT".
      const std::size_t bar = line.find(" | ");
      ASSERT_NE(bar, std::string::npos) << line;
      const std::string expected = "Erro de sintaxe na " + line.substr(5, bar - 5);
      EXPECT_EQ(syntaxError(unescape(line.substr(bar + 3))), expected) << line;
      ++checked;
    }
  }
  EXPECT_GE(checked, 40);  // the file was read
}

// The dump is what tells two trees apart after a round trip, so a dump blind to grouping, quoting
// or direction would hide parser faults. Both outcomes are tested: parentheses that change nothing
// must leave equal dumps, and those that make a separate node must not.
TEST(Statement, TheDumpTellsTreesApartByTheirGroupingNotByRedundantParentheses) {
  struct Case {
    const char* left;
    const char* right;
    bool sameTree;
  };
  const Case cases[] = {
      {"WHERE (A = 1 OR B = 2) AND C = 3", "WHERE A = 1 OR B = 2 AND C = 3", false},
      {"WHERE A = 1 AND (B = 2 AND C = 3)", "WHERE A = 1 AND B = 2 AND C = 3", false},
      {"WHERE A = \"X\"", "WHERE A = X", false},
      {"WHERE ((A = 1)) AND (B = 2)", "WHERE A = 1 AND B = 2", true},
      {"ORDER BY A ASC", "order by A", true},
      {"ORDER BY A DESC", "ORDER BY A", false},
  };
  for (const Case& c : cases) {
    const auto tree = [](const char* tail) {
      return testing::dumpStatement(parseStatement("SELECT A FROM \"T\" " + std::string(tail)));
    };
    EXPECT_EQ(tree(c.left) == tree(c.right), c.sameTree) << c.left << "  |  " << c.right;
  }
}

// The input mixes line breaks, uneven blanks and lower-case keywords, which must not reach the
// tree. The printed form drops both pairs of parentheses because AND already binds tighter than
// OR, but keeps the repeated UF test: the parser does not simplify conditions.
TEST(Statement, TreeOfTheFirstWorkedExample) {
  const SelectStatement s = parseStatement(
      "SELECT \nUF,COD_ITEM,NOME_ITEM,QT504,QT621\nFROM \n\"QAV941.DBF\"\nWHERE\n( COD_ITEM=120000 AND UF <> \" \") \n"
      " OR ( COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \" AND UF <> \" \") \norder by \nQT504\ndesc ");
  EXPECT_FALSE(s.selectAll);
  EXPECT_EQ(s.columns, (std::vector<std::string>{"UF", "COD_ITEM", "NOME_ITEM", "QT504", "QT621"}));
  EXPECT_EQ(s.tableName, "QAV941.DBF");
  ASSERT_EQ(s.orderBy.size(), 1u);
  EXPECT_EQ(s.orderBy[0].column, "QT504");
  EXPECT_TRUE(s.orderBy[0].descending);
  EXPECT_EQ(
      s.toString(),
      "SELECT UF, COD_ITEM, NOME_ITEM, QT504, QT621 FROM \"QAV941.DBF\" WHERE COD_ITEM = 120000 AND UF <> \" \" OR "
      "COD_ITEM > 120000 AND COD_ITEM < 130000 AND UF <> \" \" AND UF <> \" \" ORDER BY QT504 DESC");
}

TEST(Statement, AndBindsTighterThanOrAndParenthesesRegroup) {
  const auto where = [](std::string_view condition) {
    return parseStatement("SELECT A FROM \"T\" WHERE " + std::string(condition)).where->toString();
  };
  // Shows the root node and the kind of its direct operands, one level deep: "A = 1 OR B = 2 AND C
  // = 3" has an OR at the root over a comparison and an AND, giving "OR[c AND ]". The cast needs a
  // root that is an AND or an OR, so a condition passed here must have at least two terms.
  const auto kinds = [](std::string_view condition) {
    const SelectStatement s = parseStatement("SELECT A FROM \"T\" WHERE " + std::string(condition));
    std::string shape = s.where->kind() == ExpressionKind::Or ? "OR[" : "AND[";
    for (const ExpressionPtr& operand : static_cast<const Conjunction&>(*s.where).operands)
      shape += operand->kind() == ExpressionKind::Comparison ? "c "
               : operand->kind() == ExpressionKind::Or       ? "OR "
                                                             : "AND ";
    return shape + "]";
  };
  EXPECT_EQ(kinds("A = 1 OR B = 2 AND C = 3"), "OR[c AND ]");
  EXPECT_EQ(kinds("A = 1 AND B = 2 OR C = 3"), "OR[AND c ]");
  EXPECT_EQ(kinds("(A = 1 OR B = 2) AND C = 3"), "AND[OR c ]");
  // A parenthesised AND inside an AND stays a node of its own, while a plain chain becomes one
  // node with three operands. The printed form must therefore keep those parentheses, as the last
  // check below expects, or parsing it again would give the flat tree.
  EXPECT_EQ(kinds("A = 1 AND (B = 2 AND C = 3)"), "AND[c AND ]");
  EXPECT_EQ(kinds("A = 1 AND B = 2 AND C = 3"), "AND[c c c ]");
  EXPECT_EQ(where("(A = 1 OR B = 2) AND C = 3"), "(A = 1 OR B = 2) AND C = 3");
  EXPECT_EQ(where("((A = 1) AND (B = 2)) OR (C = 3)"), "A = 1 AND B = 2 OR C = 3");
  EXPECT_EQ(where("A = 1 AND (B = 2 AND C = 3)"), "A = 1 AND (B = 2 AND C = 3)");
}

// A value padded to 15 characters has no blank left when it has 15 digits, so the number must end
// at the first letter without needing a separator.
TEST(Statement, AFifteenDigitValueRunningIntoAndIsANumberThenTheKeyword) {
  const SelectStatement s = parseStatement("SELECT A FROM \"T\" WHERE (QT504 > 123456789012345AND AP504 >= 10   )");
  EXPECT_EQ(s.where->toString(), "QT504 > 123456789012345 AND AP504 >= 10");
}

// The final DESC applies to D alone and does not spread back over the list. A has no direction and
// sorts ascending; letter case and the line break before DESC make no difference.
TEST(Statement, ADirectionBelongsToTheColumnItFollows) {
  const SelectStatement s = parseStatement("SELECT A FROM \"T\" ORDER BY A, B desc, C Asc, D\nDESC ");
  ASSERT_EQ(s.orderBy.size(), 4u);
  EXPECT_EQ((std::vector<bool>{s.orderBy[0].descending, s.orderBy[1].descending, s.orderBy[2].descending,
                               s.orderBy[3].descending}),
            (std::vector<bool>{false, true, false, true}));
}

// One hundred nested parentheses are accepted and the next one is refused. The text before them is
// 24 characters long, so parenthesis 101 stands at column 24 + 101 = 125, the place the message
// names.
TEST(Statement, NestingIsBoundedAndLongChainsStayFlat) {
  std::string deep = "SELECT A FROM \"T\" WHERE " + std::string(100, '(') + "A = 1" + std::string(100, ')');
  EXPECT_NO_THROW(parseStatement(deep));
  deep = "SELECT A FROM \"T\" WHERE " + std::string(101, '(') + "A = 1" + std::string(101, ')');
  EXPECT_EQ(syntaxError(deep), "Erro de sintaxe na linha 1, coluna 125: parênteses aninhados demais");

  // Odd i adds an AND term and even i an OR term, which gives one OR over 50000 ANDs of two
  // comparisons. The length must not count as nesting; a tree that grew one level per term would
  // be far too deep to walk recursively.
  std::string chain = "SELECT A FROM \"T\" WHERE A = 0";
  for (int i = 1; i < 100000; ++i) chain += i % 2 ? " AND A = 1" : " OR A = 2";
  const SelectStatement s = parseStatement(chain);
  EXPECT_EQ(s.where->kind(), ExpressionKind::Or);
}

// The program writes at most 21 ordering columns; a statement from elsewhere may repeat one
// thousands of times, and every term costs each answer row a key.
TEST(Statement, OrderByTermsAreBounded) {
  const auto orderedBy = [](std::size_t terms) {
    std::string statement = "SELECT A FROM \"T\" ORDER BY A";
    for (std::size_t i = 1; i < terms; ++i) statement += ", A";
    return statement;
  };
  EXPECT_EQ(parseStatement(orderedBy(kMaxOrderTerms)).orderBy.size(), kMaxOrderTerms);
  // The statement ends with the first term over the limit, so its length is also that term's
  // column. With the 255 terms the message speaks of, that is 28 + 255 * 3 = 793.
  const std::string longer = orderedBy(kMaxOrderTerms + 1);
  EXPECT_EQ(syntaxError(longer), "Erro de sintaxe na linha 1, coluna " + std::to_string(longer.size()) +
                                     ": ORDER BY com mais de 255 colunas");
  // The same message for 10000 terms shows that parsing stops at the first term too many instead
  // of reading the whole list before refusing it.
  EXPECT_EQ(syntaxError(orderedBy(10000)), syntaxError(longer));
}

}  // namespace
}  // namespace qav94::engine
