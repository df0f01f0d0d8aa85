/*
 * Checks the fixed-column item lines and the COD_ITEM conditions made for a state, for its
 * municipalities and for one municipality. Most cases start from one 47-character state line: an
 * item is built from it, its columns are read back and the matching condition is compared. Later
 * tests go the other way, from a finished line to its kind and subject.
 */
#include "request/geographic_lines.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "request/lines.hpp"
#include "text/encoding.hpp"

namespace qav94::request {
namespace {

const std::string kAcre = "ACRE                                 120000 012";

TEST(GeographicLines, StateItemsCarryTheStateLineAtTheirFixedColumns) {
  const std::string total = stateTotalItem(kAcre);
  EXPECT_EQ(total, "TOTAL DA UF " + kAcre);
  // Columns count from 1: the prefix fills 1 to 12, so the state line begins at 13.
  EXPECT_EQ(columns(total, 13, 47), kAcre);
  EXPECT_EQ(stateTotalCondition(kAcre), "COD_ITEM=120000");

  const std::string all = allMunicipalitiesItem(kAcre);
  EXPECT_EQ(all, text::ansi("TODOS OS MUNICÍPIOS DA UF ") + kAcre);
  // The prefix is 26 bytes only with the accented letter in one byte, as ansi gives it; in UTF-8
  // everything after it would sit one column further right.
  EXPECT_EQ(columns(all, 24, 2), "UF");
  EXPECT_EQ(columns(all, 27, 47), kAcre);
  EXPECT_EQ(allMunicipalitiesCondition(kAcre), "COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \"");
  EXPECT_EQ(kUfGuard.size(), 14u);
}

TEST(GeographicLines, TheRangeEndIsTheCodePlusTenThousandBeyondSixteenBits) {
  const std::string federalDistrict = "DISTRITO FEDERAL                     530000 027";
  EXPECT_EQ(allMunicipalitiesCondition(federalDistrict), "COD_ITEM>530000 AND COD_ITEM < 540000 AND UF <> \" \"");
  EXPECT_THROW(allMunicipalitiesCondition("ACRE"), std::invalid_argument);
}

TEST(GeographicLines, AMunicipalityItemHasItsNameFromColumn11AndItsCodeInColumns10To15) {
  const std::string item = municipalityItem(text::ansi("PLÁCIDO DE CASTRO"), "AC");
  EXPECT_EQ(item, text::ansi("MUNICÍPIO PLÁCIDO DE CASTRO-AC"));
  // Asks for 38 columns where only 20 are left: the result is simply shorter.
  EXPECT_EQ(columns(item, 11, 38), text::ansi("PLÁCIDO DE CASTRO-AC"));
  const std::string condition = municipalityCondition("120038");
  EXPECT_EQ(condition, "COD_ITEM=120038");
  EXPECT_EQ(conditionCode(condition), "120038");
  // Nine characters precede the code here too, so the lower end of the range comes back.
  EXPECT_EQ(conditionCode(allMunicipalitiesCondition(kAcre)), "120000");
}

TEST(GeographicLines, ItemLinesAreToldApartByTheirFixedTexts) {
  struct Case {
    std::string line;
    ItemKind kind;
    std::string subject;
  };
  const std::vector<Case> cases = {
      {stateTotalItem(kAcre), ItemKind::StateTotal, kAcre},
      {allMunicipalitiesItem(kAcre), ItemKind::AllMunicipalities, kAcre},
      {municipalityItem("RIO BRANCO", "AC"), ItemKind::Municipality, "RIO BRANCO-AC"},
      {"BRASIL", ItemKind::BrazilTotal, "BRASIL"},
      {"TOTAIS DE TODAS AS UFs", ItemKind::Other, "TOTAIS DE TODAS AS UFs"},
      // Without the accent it is no municipality item.
      {"MUNICIPIO RIO BRANCO-AC", ItemKind::Other, "MUNICIPIO RIO BRANCO-AC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemKind(c.line), c.kind) << c.line;
    EXPECT_EQ(itemSubject(c.line), c.subject) << c.line;
  }
}

TEST(GeographicLines, ItemLinesKeepTheirFirst255Characters) {
  const std::string longName(300, 'X');
  // 10 characters of prefix, 300 of name and 3 of state make 313, well past the limit.
  EXPECT_EQ(municipalityItem(longName, "AC").size(), kMaxLineLength);
  EXPECT_EQ(stateTotalItem(longName).size(), kMaxLineLength);
}

}  // namespace
}  // namespace qav94::request
