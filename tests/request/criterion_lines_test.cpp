/*
 * Builds the two texts of a criterion, the line shown to the user and the fragment for the
 * statement, from one variable line and one padded value. The shown line names the product, the
 * fragment the table column. The last test passes such fragments through the statement builder, so
 * the blanks and the "AND" must already be right in each fragment.
 */
#include "request/criterion_lines.hpp"

#include <gtest/gtest.h>

#include "request/lines.hpp"
#include "request/sql_statement.hpp"

namespace qav94::request {
namespace {

std::string productLine(const std::string& name, const std::string& code) {
  std::string line = name;
  // Puts the code at column 55 whatever the length of the name; a name over 54 characters would be
  // cut.
  line.resize(54, ' ');
  return line + code + " ";
}

const std::string kQuantity = std::string("QUANTIDADE") + std::string(41, ' ') + "QT";
// The tabs count as one character each, so 13 + 34 + 4 = 51 and "AP" starts at column 52, just as
// "QT" does after 10 + 41.
const std::string kPlanted = std::string("AREA_PLANTADA") + std::string(34, ' ') + "\t\t\t\tAP";
const std::string kPineapple = productLine("ABACAXI(1)", "701");

// Needs at most 15 digits, because the subtraction is unsigned.
std::string valueText(const std::string& digits) { return digits + std::string(15 - digits.size(), ' '); }

TEST(CriterionLines, DisplayLinesShowTheVariableFragmentsNameTheColumn) {
  const std::string quantity = productVariableLine(kQuantity, kPineapple);
  const std::string planted = productVariableLine(kPlanted, kPineapple);

  EXPECT_EQ(criterionDisplayLine(0, quantity, ">", valueText("1000")),
            "QT-ABACAXI(1)" + std::string(22, ' ') + " > 1000" + std::string(11, ' '));
  EXPECT_EQ(criterionDisplayLine(1, planted, ">=", valueText("10")),
            "AND AP-ABACAXI(1)" + std::string(22, ' ') + " >= 10" + std::string(13, ' '));
  EXPECT_EQ(criterionFragment(0, quantity, ">", valueText("1000")), "QT701 > 1000" + std::string(11, ' '));
  // Any position other than 0 brings the "AND", not only the second.
  EXPECT_EQ(criterionFragment(3, planted, "<>", valueText("7")), "AND AP701 <> 7" + std::string(14, ' '));
}

// The fragments of the second worked example, joined by the statement builder.
TEST(CriterionLines, FragmentsJoinIntoTheWhereLine) {
  SqlRequest request;
  request.columnNames = {"UF", "COD_ITEM", "NOME_ITEM", "AP701", "AC701", "QT701", "PR701"};
  request.geographicConditions = {"COD_ITEM=120000"};
  request.criterionFragments = {criterionFragment(0, productVariableLine(kQuantity, kPineapple), ">",
                                                  valueText("1000")),
                                criterionFragment(1, productVariableLine(kPlanted, kPineapple), ">=", valueText("10"))};
  // The gap before "AND" is the padding of the first value.
  EXPECT_EQ(buildSqlStatement(request).lines.back(),
            "( (COD_ITEM=120000) AND (QT701 > 1000           AND AP701 >= 10             ))");
}

}  // namespace
}  // namespace qav94::request
