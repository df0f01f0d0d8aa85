#include "text/collation.hpp"

#include <string>

#include <gtest/gtest.h>

#include "text/encoding.hpp"

namespace qav94::text {
namespace {

TEST(Collation, FoldsAccentsAndCaseAndBreaksTiesByBytes) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"MAMÃO(2)", "MAMONA(BAGAÇO)(1)"},  // Ã sorts as A, before O
      {"PÊRA(2)", "PIMENTA DO REINO(2)"},
      {"MAÇÃ(2)", "MALVA(FIBRA)(1)"},  // Ç sorts as C
      {"abacate", "ABACAXI"},          // case ignored
      {"ACRE", "acre"},                // equal when folded: plain bytes decide
      {"MAMAO", "MAMÃO"},
      {"CHÁ", "COCO"},
      {"AB", "ABC"},     // a prefix first
      {"ŒUVRE", "OVO"},  // Œ, Æ, Ð and ß sort by their first letter, not after Z
      {"ÆTHER", "AZUL"},
      {"ÐAL", "DEUS"},
      {"GAUß", "GAUSS"},
  };
  for (const Case& c : cases) {
    const std::string before = ansi(c.before);
    const std::string after = ansi(c.after);
    EXPECT_LT(collate(before, after), 0) << c.before << " < " << c.after;
    EXPECT_GT(collate(after, before), 0) << c.after << " > " << c.before;
  }
  EXPECT_EQ(collate(ansi("SÃO"), ansi("SÃO")), 0);
}

TEST(Collation, APrefixMatchesWithAccentsAndCaseFolded) {
  struct Case {
    const char* text;
    const char* prefix;
    bool begins;
  };
  const Case cases[] = {
      {"SÃO PAULO", "sao", true}, {"SÃO PAULO", "São p", true}, {"ÁGUA BOA", "agua", true}, {"ÇARA", "ç", true},
      {"CAFÉ", "ç", true},        {"MAÇÃ", "MAC", true},        {"ACRE", "", true},         {"ACRE", "ACRE", true},
      {"ACRE", "ACRES", false},   {"SÃO PAULO", "sap", false},  {"SANTOS", "são", false},   {"ŒUVRE", "o", true},
      {" ACRE", "acre", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(beginsWithFolded(ansi(c.text), ansi(c.prefix)), c.begins) << c.text << " / " << c.prefix;
  }
}

}  // namespace
}  // namespace qav94::text
