// The SQL lines the query button writes into the result window's query, built from the request
// lists as the dialogs leave them, and the unit-level strings they were built in.

#include "query_fixture.hpp"
#include "request/criterion_lines.hpp"
#include "tests/support/worked_examples.hpp"

namespace qav94::program::test {
namespace {

using QueryStatementTest = QueryTest;

// Checks the complete statement of a request with two geographic items, two products and a
// descending order, along with the strings it was assembled from.
TEST_F(QueryStatementTest, FirstWorkedExample) {
  writeAcreTables();
  chooseAcreTotal();
  chooseAcreMunicipalities();
  chooseVariables({kUf, kCode, kName, kQuantity});
  chooseProducts({"504", "621"});
  chooseOrdering({measureLine(kQuantity, "504")}, true);

  runQuery();

  EXPECT_EQ(sqlLines(), qav94::testing::kWorkedExample1Lines);
  EXPECT_EQ(program.LinhaCampos1, "UF,COD_ITEM,NOME_ITEM,QT504,QT621");
  // All five names fit in the first column string, so the second stays empty.
  EXPECT_EQ(program.LinhaCampos2, "");
  EXPECT_EQ(program.LinhaWhere, qav94::testing::kWorkedExample1Lines[6]);
  // With a single ordering column the name stands bare even though the order is descending; "desc"
  // is a line of its own in the statement.
  EXPECT_EQ(program.CamposOrdem, "QT504");
  // The query looks for its tables in the current directory, which the fixture has set to the
  // scratch folder.
  EXPECT_EQ(program.FRESULTADO.Query1.databaseName(), text::programPathText(std::filesystem::current_path()));
  EXPECT_TRUE(resultShown());
  EXPECT_TRUE(messages().empty());
}

// Two criteria on one product and no ordering. The criteria lists are filled directly with the
// lines the request functions build, in place of going through the dialog.
TEST_F(QueryStatementTest, SecondWorkedExample) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"701"});
  const std::string quantity = measureLine(kQuantity, "701");
  const std::string planted = measureLine(kPlanted, "701");
  // Criterion values are padded with blanks to 15 characters: 4 digits and 11 blanks here, 2
  // digits and 13 blanks below. The blanks reach the statement, so a different width changes the
  // expected lines.
  const std::string thousand = "1000" + std::string(11, ' ');
  const std::string ten = "10" + std::string(13, ' ');
  // The same two criteria go into two lists that must stay in step: ListBox1 has the text to
  // display, ListBox4 the SQL fragments. The first argument is the criterion's place, 0 for the
  // first.
  program.FCRITERIO.ListBox1.setItems({request::criterionDisplayLine(0, quantity, ">", thousand),
                                       request::criterionDisplayLine(1, planted, ">=", ten)});
  program.FCRITERIO.ListBox4.setItems(
      {request::criterionFragment(0, quantity, ">", thousand), request::criterionFragment(1, planted, ">=", ten)});

  runQuery();

  EXPECT_EQ(sqlLines(), qav94::testing::kWorkedExample2Lines);
  // Holds only the geographic part, left open with a trailing AND; the criteria follow it in the
  // statement without being added to this string.
  EXPECT_EQ(program.LinhaWhere, "( (COD_ITEM=120000) AND ");
  EXPECT_EQ(program.CamposOrdem, "");
  // The display lines, not the SQL fragments, are copied for the record of the request.
  EXPECT_EQ(program.FROTEIRO.ListBox3.items(), program.FCRITERIO.ListBox1.items());
}

// The WHERE lines and what follows them, for the geographic items, criteria and ordering.
TEST_F(QueryStatementTest, WhereAndOrderLines) {
  // One request and the lines it should give after WHERE. Spaces and line breaks inside the tail
  // are part of the expectation.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> municipalities;  // name, code
    bool withCriterion;
    std::vector<std::string> ordering;
    bool descending;
    std::vector<std::string> tail;  // the lines after "WHERE"
  };
  const std::string nameLine = program.FVARIA.ListBox1.item(kName);
  const std::string rice = measureLine(kQuantity, "504");
  const std::string maize = measureLine(kQuantity, "621");
  // A ready-made SQL fragment, its value padded to 15 characters as in the worked example above.
  const std::string criterion = "QT504 > 5" + std::string(14, ' ');
  // A single item closes without a trailing blank, while several items each end in one and all but
  // the first begin with OR. A criterion is repeated inside every item's parentheses, because the
  // items are joined by OR and a single copy would restrict only one of them. In a descending
  // order every column but the last has "desc" after its name, and the last gets it as a separate
  // line.
  const std::vector<Case> cases = {
      {"OneItem", {{"RIO BRANCO", "120040"}}, false, {}, false, {"( COD_ITEM=120040 AND UF <> \" \")"}},
      {"ThreeItems",
       {{"RIO BRANCO", "120040"}, {"ACRELANDIA", "120001"}, {"XAPURI", "120070"}},
       false,
       {},
       false,
       {"( COD_ITEM=120040 AND UF <> \" \") ", " OR ( COD_ITEM=120001 AND UF <> \" \") ",
        " OR ( COD_ITEM=120070 AND UF <> \" \") "}},
      {"OneItemWithACriterion",
       {{"RIO BRANCO", "120040"}},
       true,
       {},
       false,
       {"( (COD_ITEM=120040) AND (" + criterion + "))"}},
      {"ThreeItemsWithACriterion",
       {{"RIO BRANCO", "120040"}, {"ACRELANDIA", "120001"}, {"XAPURI", "120070"}},
       true,
       {},
       false,
       {"( (COD_ITEM=120040) AND (" + criterion + "))", " OR (( COD_ITEM=120001) AND (" + criterion + "))",
        " OR (( COD_ITEM=120070) AND (" + criterion + "))"}},
      {"ByNameAscending",
       {{"RIO BRANCO", "120040"}},
       false,
       {nameLine},
       false,
       {"( COD_ITEM=120040 AND UF <> \" \")", "order by ", "NOME_ITEM"}},
      {"ByNameDescending",
       {{"RIO BRANCO", "120040"}},
       false,
       {nameLine},
       true,
       {"( COD_ITEM=120040 AND UF <> \" \")", "order by ", "NOME_ITEM", "desc "}},
      {"ByMeasuresAscending",
       {{"RIO BRANCO", "120040"}},
       false,
       {maize, rice},
       false,
       {"( COD_ITEM=120040 AND UF <> \" \")", "order by ", "QT621,QT504"}},
      {"ByNameAndMeasuresDescendingEveryColumnDescends",
       {{"RIO BRANCO", "120040"}},
       false,
       {nameLine, maize, rice},
       true,
       {"( COD_ITEM=120040 AND UF <> \" \")", "order by ", "NOME_ITEM desc,QT621 desc,QT504", "desc "}},
  };
  writeAcreTables();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // chooseMunicipality appends to both lists, so items of the previous case would otherwise stay
    // in the WHERE lines. The other choices below replace what they need or do not affect the
    // tail.
    program.FNIVEL.ListBox1.clear();
    program.FNIVEL.ListBox2.clear();
    for (const auto& [name, code] : c.municipalities) chooseMunicipality(name, code);
    chooseVariables({kUf, kCode, kName, kQuantity});
    chooseProducts({"504", "621"});
    program.FCRITERIO.ListBox4.setItems(c.withCriterion ? std::vector<std::string>{criterion}
                                                        : std::vector<std::string>{});
    chooseOrdering(c.ordering, c.descending);
    platform.clearRecords();

    runQuery();

    // Searching for the WHERE line keeps the comparison independent of the lines before it.
    const auto where = std::find(sqlLines().begin(), sqlLines().end(), "WHERE");
    // Has to stop the test, since the next line steps one past the iterator.
    ASSERT_NE(where, sqlLines().end());
    EXPECT_EQ(std::vector<std::string>(where + 1, sqlLines().end()), c.tail);
    EXPECT_EQ(sqlLines()[3], "\"QAV941.DBF\"");
    EXPECT_EQ(program.FROTEIRO.ListBox5.items(), c.ordering);
    // Only error messages fail a case; a message of another kind does not, as this test is about
    // the statement and not about how many records it finds.
    for (const auto& message : platform.messages()) EXPECT_NE(message.kind, kit::MessageKind::Error) << message.text;
  }
}

// The column name and heading lists follow the variables' order within each product, the
// products in the order their list keeps.
TEST_F(QueryStatementTest, ColumnNameAndHeadingLists) {
  // A request for the column lists. The products are given in the order they are added, which is
  // not always the order expected back.
  struct Case {
    const char* name;
    std::vector<Variable> variables;  // none: the choice was never confirmed
    std::vector<std::string_view> products;
    std::vector<std::string> names;
  };
  // In the second case 504 is added before 401, yet the 401 columns come first, while quantity
  // stays ahead of planted area as the variables were chosen.
  const std::vector<Case> cases = {
      {"EveryVariableWithoutAChoice", {}, {"701"}, {"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"}},
      {"QuantityThenPlantedForTwoProducts",
       {kUf, kCode, kName, kQuantity, kPlanted},
       {"504", "401"},
       {"UF", "COD_ITEM", "NOME_ITEM", "QT401", "AP401", "QT504", "AP504"}},
  };
  writeAcreTables();
  chooseAcreTotal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chooseVariables(c.variables);
    // The products are added one at a time below, so the previous case's have to go first.
    program.Fprod.ListBox2.clear();
    for (std::string_view code : c.products) program.Fprod.ListBox2.add(productLine(program, code));

    runQuery();

    EXPECT_EQ(program.FROTEIRO.ListBox6.items(), c.names);
    std::string selectList;
    // Joins the names with commas and no blanks, which is how the column line of the statement
    // writes them.
    for (const std::string& name : c.names) selectList += (selectList.empty() ? "" : ",") + name;
    EXPECT_EQ(sqlLines()[1], selectList);
    ASSERT_EQ(program.FROTEIRO.ListBox7.count(), static_cast<int>(c.names.size()));
    // The geographic columns come first in both cases and have their plain name as heading.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(program.FROTEIRO.ListBox7.item(j), c.names[static_cast<std::size_t>(j)]);
    for (std::size_t j = 3; j < c.names.size(); ++j) {
      const std::string& heading = program.FROTEIRO.ListBox7.item(static_cast<int>(j));
      const std::string code = c.names[j].substr(2);
      // A measure's heading is the two-letter tag, a dash, 48 characters of the product line and
      // the column name. That is 2 + 1 + 48 = 51 characters, so the name begins at column 52.
      EXPECT_EQ(heading, c.names[j].substr(0, 2) + "-" + productLine(program, code).substr(0, 48) + c.names[j]);
    }
  }
}

// Runs the same geographic and product choices twice and changes only NivelMunicipal, so the
// change of table can come from nothing else.
TEST_F(QueryStatementTest, TheTableFollowsNivelMunicipal) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  runQuery();
  EXPECT_EQ(sqlLines()[3], "\"QAV942.DBF\"");
  // Set once a municipality-level choice was started, even when only state items remain.
  program.NivelMunicipal = 1;
  runQuery();
  EXPECT_EQ(sqlLines()[3], "\"QAV941.DBF\"");
}

// 3 + 4 x 39 and 1 + 3 x 53 columns are listed; 1 + 4 x 40 widen the request to every column.
TEST_F(QueryStatementTest, ColumnLimit) {
  const std::string overLimit = line(
      "O número de seleções excedeu o limite do software. Serão apresendados todos os produtos para todas variáveis.");
  // A request on one side of the limit or the other: its number of columns, the choices that add
  // up to it, and the number of statement lines those columns should take.
  struct Case {
    int columns;
    std::vector<Variable> variables;
    int products;
    std::size_t columnLines;
  };
  // 160 is still accepted, so the limit is inclusive and 161 is the first count that widens. The
  // listed requests spread over four column lines; the widened one needs a single line for its
  // asterisk.
  const Case cases[] = {
      {159, {kUf, kCode, kName, kPlanted, kHarvested, kQuantity, kPrice}, 39, 4},
      {160, {kName, kPlanted, kHarvested, kQuantity}, 53, 4},
      {161, {kName, kPlanted, kHarvested, kQuantity, kPrice}, 40, 1},
  };
  writeAcreTables();
  chooseAcreTotal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    chooseVariables(c.variables);
    chooseFirstProducts(c.products);
    platform.clearRecords();

    runQuery();

    const bool widened = c.columns > 160;
    EXPECT_EQ(messages(), widened ? std::vector<std::string>{overLimit} : std::vector<std::string>{});
    // One SELECT line, the column lines, then FROM, the table, WHERE and one condition: 9 lines
    // for a listed request, 6 for a widened one.
    ASSERT_EQ(sqlLines().size(), 1 + c.columnLines + 4);
    EXPECT_EQ(sqlLines()[1 + c.columnLines], "FROM ");
    const std::vector<std::string> columnLines(sqlLines().begin() + 1,
                                               sqlLines().begin() + 1 + static_cast<long>(c.columnLines));
    if (widened) {
      EXPECT_EQ(columnLines, std::vector<std::string>{"*"});
      EXPECT_EQ(program.LinhaCampos1, "*");
      // Widening also rewrites the user's own choices, so the dialogs' lists agree with the
      // columns the result shows.
      EXPECT_EQ(program.FVARIA.ListBox2.items(), program.FVARIA.ListBox1.items());
      EXPECT_EQ(program.Fprod.ListBox2.items(), program.Fprod.ListBox1.items());
      EXPECT_EQ(program.FROTEIRO.ListBox6.items(), request::columnCatalogue(program.Fprod.ListBox1.items()));
      EXPECT_EQ(grid().colCount(), 251);
      // The remaining checks concern names split over several lines, which an asterisk does not
      // have.
      continue;
    }
    EXPECT_EQ(program.FROTEIRO.ListBox6.count(), c.columns);
    EXPECT_EQ(grid().colCount(), c.columns);
    std::string joined;
    for (const std::string& part : columnLines) {
      EXPECT_LE(part.size(), request::kMaxLineLength);
      // The pieces are joined with nothing between them, so the commas at the breaks must already
      // be in the lines.
      joined += part;
    }
    std::string names;
    for (const std::string& name : program.FROTEIRO.ListBox6.items()) names += (names.empty() ? "" : ",") + name;
    EXPECT_EQ(joined, names);
    EXPECT_EQ(columnLines[0], program.LinhaCampos1);
    EXPECT_EQ(columnLines[3], program.LinhaCampos4);
    // 40 commas separate 41 names, and the comma before the 42nd opens the next line. A second
    // comma or none at the break would make the statement invalid.
    EXPECT_EQ(std::count(columnLines[0].begin(), columnLines[0].end(), ','), 40);
    EXPECT_EQ(columnLines[1].front(), ',');
  }
}

}  // namespace
}  // namespace qav94::program::test
