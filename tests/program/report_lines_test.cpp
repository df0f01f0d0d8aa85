// The texts of the printed report: labels with their units, values as whole numbers with the
// thousands separator, codes split, the closing lines.

#include "result/report_lines.hpp"

#include <gtest/gtest.h>

#include "text/encoding.hpp"

namespace qav94::program {
namespace {

using request::ColumnKind;
using text::ansi;

TEST(ReportLines, NumbersAreRoundedAndGroupedByThree) {
  struct Case {
    std::string text, shown;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"2500000.4", "2.500.000"}, {"2500000.5", "2.500.001"}, {"999.5", "1.000"},      {"0.5", "1"},
      {"-5", "-5"},               {"-1234.5", "-1.235"},      {"-0.4", "0"},           {"0", "0"},
      {"", ""},                   {"123", "123"},             {"1234", "1.234"},       {".75", "1"},
      {"999999999999999.5", "1.000.000.000.000.000"},         {"007", "7"},            {"ACRE", "ACRE"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(wholeNumberText(c.text, '.'), c.shown) << c.text;
  // The separator is the caller's choice and does not affect how the value is read.
  EXPECT_EQ(wholeNumberText("2500000", ','), "2,500,000");
}

TEST(ReportLines, ValuesByColumnKind) {
  // Measures are right-aligned in 27 characters: 18 blanks and the 9 of 2.500.000.
  EXPECT_EQ(reportValue(ColumnKind::Measure, "QT504", "2500000.4", '.'), std::string(18, ' ') + "2.500.000");
  EXPECT_EQ(reportValue(ColumnKind::Measure, "AP401", "-5", '.').size(), 27u);
  // A value not surveyed prints blank in its place, not as a zero.
  EXPECT_EQ(reportValue(ColumnKind::Measure, "AP401", "", '.'), std::string(27, ' '));
  EXPECT_EQ(reportValue(ColumnKind::Measure, "PR401", "", '.'), std::string(27, ' '));
  // The first two digits are the state and the last four the item within it, so a state total ends
  // in 0000.
  EXPECT_EQ(reportValue(ColumnKind::Code, "COD_ITEM", "120000", '.'), "12 / 0000");
  EXPECT_EQ(reportValue(ColumnKind::Code, "COD_ITEM", "120040", '.'), "12 / 0040");
  EXPECT_EQ(reportValue(ColumnKind::State, "UF", "AC", '.'), "AC");
  EXPECT_EQ(reportValue(ColumnKind::Name, "NOME_ITEM", "RIO BRANCO", '.'), "RIO BRANCO");
}

TEST(ReportLines, LabelsNameTheColumnAndItsUnit) {
  // A product-variable line: tag, "-", the product part to column 51, the column name from 52.
  const auto headingLine = [](std::string_view tag, std::string_view product, std::string_view code) {
    std::string heading = std::string(tag) + "-" + std::string(product);
    // Fills with blanks up to 51 characters, so the column name starts at the fixed place whatever
    // the product's length.
    heading.resize(51, ' ');
    return heading + std::string(tag) + std::string(code);
  };
  const std::string product = "ABACATE(2)";
  // The tag and its dash take 3 of the 39 characters before the unit. ABACATE(2) has 10, which
  // leaves 26 blanks.
  const std::string padded = product + std::string(39 - 3 - product.size(), ' ');
  EXPECT_EQ(reportLabel(ColumnKind::Measure, headingLine("AP", product, "401"), "AP401"), "AP-" + padded + "HECTARE ");
  EXPECT_EQ(reportLabel(ColumnKind::Measure, headingLine("AC", product, "401"), "AC401"), "AC-" + padded + "HECTARE ");
  EXPECT_EQ(reportLabel(ColumnKind::Measure, headingLine("PR", product, "401"), "PR401"),
            "PR-" + padded + "MIL CR$ REAIS");
  // The unit of a quantity depends on the product: thousands of fruits here, tonnes and thousands
  // of bunches below. Areas and prices have one unit each in these examples.
  EXPECT_EQ(reportLabel(ColumnKind::Measure, headingLine("QT", product, "401"), "QT401"),
            "QT-" + padded + "MIL FRUTOS");
  // The unit starts at offset 39, so cutting there compares it alone.
  EXPECT_EQ(reportLabel(ColumnKind::Measure, headingLine("QT", "ALGODAO(1)", "501"), "QT501").substr(39), "TONELADA");
  EXPECT_EQ(reportLabel(ColumnKind::Measure, headingLine("QT", "BANANA(2)", "402"), "QT402").substr(39), "MIL CACHOS");
  EXPECT_EQ(reportLabel(ColumnKind::State, "UF", "UF"), "SIGLA DA UF");
  EXPECT_EQ(reportLabel(ColumnKind::Code, "COD_ITEM", "COD_ITEM"), ansi("CÓDIGO DO ÍTEM GEOGRÁFICO(UF/MUNICÍPIO)"));
  EXPECT_EQ(reportLabel(ColumnKind::Name, "NOME_ITEM", "NOME_ITEM"), ansi("NOME DO ÍTEM GEOGRÁFICO"));
}

// The order and the leading blanks are part of the printed page, so the lines are compared
// exactly, apart from the source line.
TEST(ReportLines, TheClosingLinesInTheirOrder) {
  const std::vector<std::string> lines = reportClosingLines();
  // Stops the test on a wrong count, because the checks below index into the list.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], std::string(84, '_'));
  // Only the beginning and the end of the source line are checked; its middle can change without
  // failing here.
  EXPECT_EQ(lines[1].substr(0, 13), "FONTE - ZEMA,");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 10), ", SAFRALIS");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"(1) Produtos da lavoura temporaria", "(2) Produtos da lavoura permanete",
                                      ansi(" Abreviações:"), ansi("    AP - Área plantada"),
                                      ansi("    AC - Área colhida"), "    QT - Quantidade", ansi("    PR - Preço")}));
}

}  // namespace
}  // namespace qav94::program
