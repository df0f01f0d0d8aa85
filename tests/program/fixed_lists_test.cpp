// The fixed lists the forms are born with: the product table, the variable lines and their
// descriptions, the state line, the comparison operators and the ordering direction.

#include <set>

#include "program_fixture.hpp"
#include "request/lines.hpp"
#include "request/survey_layout.hpp"

namespace qav94::program::test {
namespace {

using FixedListsTest = ProgramTest;

// Compares the lists the forms hold at start-up with their exact texts, down to blanks and tabs,
// because the program cuts codes and tags out of these lines by position. Offsets in the string
// calls count from 0, while the columns named in the tests of variables and states count from 1.
// One test also chooses products, to show that the chosen list follows the table.
TEST_F(FixedListsTest, TheProductTableHoldsTheSurveyCropsInTheSurveyColumnOrder) {
  const std::vector<std::string>& products = program.Fprod.ListBox1.items();
  // The loop indexes the survey codes with the row number, so a difference in length has to stop
  // the test here.
  ASSERT_EQ(products.size(), request::survey::kProductCodes.size());
  std::set<std::string> codes;
  for (std::size_t i = 0; i < products.size(); ++i) {
    const std::string& product = products[i];
    SCOPED_TRACE(text::toUtf8(product));
    // The code fills offsets 54 to 56. A shorter line would make the substr(57) below throw
    // instead of failing with a message.
    ASSERT_GE(product.size(), 57u);
    const std::string code = request::productCode(product);
    EXPECT_EQ(code, request::survey::kProductCodes[i]);
    codes.insert(code);

    // The name with its mark, then blanks up to column 54; no name is longer than 31 characters.
    const std::string name = product.substr(0, product.find_last_not_of(' ', 53) + 1);
    // The search runs backwards from offset 53, the last one before the code. For "ABACATE(2)" it
    // stops at offset 9, which gives a name of 10 characters.
    EXPECT_LE(name.size(), 31u);
    // From the end of the name the next non-blank must be the code itself, so a tab or stray
    // character in the gap fails.
    EXPECT_EQ(product.find_first_not_of(' ', name.size()), 54u);
    const std::string mark = name.substr(name.size() - 3);
    EXPECT_TRUE(mark == "(1)" || mark == "(2)");
    // Permanent crops have codes beginning with 3 or 4, temporary ones 5, 6 or 7.
    EXPECT_EQ(mark == "(2)", code[0] == '3' || code[0] == '4');

    // What follows the code is a single tab, or blanks, or nothing at all; on an empty rest the
    // search also returns npos.
    const std::string after = product.substr(57);
    EXPECT_TRUE(after == "\t" || after.find_first_not_of(' ') == std::string::npos);
  }
  // The set drops repeated codes, so equal sizes mean that no product is listed twice.
  EXPECT_EQ(codes.size(), products.size());
}

TEST_F(FixedListsTest, TheProductTableKeepsWhatFollowedTheCodes) {
  const kit::ListBox& table = program.Fprod.ListBox1;
  EXPECT_EQ(table.item(0), "ABACATE(2)" + std::string(44, ' ') + "401 ");
  // The 18 characters of the name and 36 blanks make 54, which holds because an accented letter
  // takes one byte after line(); in UTF-8 the name would take 20.
  EXPECT_EQ(table.item(2), line("ALGODÃO ARBÓREO(2)") + std::string(36, ' ') + "301" + std::string(10, ' '));
  EXPECT_EQ(table.item(4), "ALHO(1)" + std::string(47, ' ') + "502\t");
  EXPECT_EQ(table.item(5).size(), 57u);                       // AMENDOIM: nothing after the code
  EXPECT_EQ(table.item(11).size(), 57u + 49u);                // BATATA INGLESA: 49 blanks
  EXPECT_EQ(table.item(24).substr(54, 3), "309");             // the 25th line: ERVA-MATE
  EXPECT_TRUE(table.item(38).starts_with(line("MAMÃO(2)")));  // accents ignored in the order
  // The fourth letter decides: Ã counted as A comes before the O of MAMONA, while by its byte
  // value it would come after.
  EXPECT_TRUE(table.item(39).starts_with(line("MAMONA(BAGAÇO)(1)")));
  EXPECT_TRUE(table.item(49).starts_with(line("PÊRA(2)")));
  EXPECT_TRUE(table.item(51).starts_with("PIMENTA DO REINO(2)"));
  EXPECT_TRUE(table.item(61).starts_with("UVA(2)"));
}

TEST_F(FixedListsTest, ChosenProductsKeepTheTableOrder) {
  // The codes are given in rising order, which is neither the order of the table nor the one
  // expected below, so the result can't come from the calls or the codes.
  chooseProducts({"317", "401", "614"});
  const std::vector<std::string>& chosen = program.Fprod.ListBox2.items();
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_TRUE(chosen[0].starts_with("ABACATE(2)"));
  EXPECT_TRUE(chosen[1].starts_with(line("FEIJÃO(EM GRÃO)(1)")));
  EXPECT_TRUE(chosen[2].starts_with("UVA(2)"));
}

TEST_F(FixedListsTest, TheVariableLinesCarryTheirTagFromColumn52) {
  struct Expected {
    const char* label;
    const char* tag;
    std::size_t tabs;
    bool measure;
  };
  const Expected expected[] = {
      {"SIGLA DA UF", "UF", 0, false},
      {"CODIGO DO ITEM(UF/MUN)", "COD_ITEM", 0, false},
      {"NOME DO ITEM", "NOME_ITEM", 0, false},
      {"AREA_PLANTADA", "AP", 4, true},
      {"AREA_COLHIDA", "AC", 2, true},
      {"QUANTIDADE", "QT", 0, true},
      {"PREÇO", "PR", 0, true},
  };
  const kit::ListBox& variables = program.FVARIA.ListBox1;
  ASSERT_EQ(variables.count(), 7);
  for (int i = 0; i < 7; ++i) {
    const Expected& e = expected[i];
    const std::string label = line(e.label);
    // Label, blanks and tabs add up to 51 characters, each tab counting as one. AREA_PLANTADA has
    // 13 letters and 4 tabs, so 34 blanks, and its tag starts at column 52.
    const std::string expectedLine = label + std::string(51 - label.size() - e.tabs, ' ') + std::string(e.tabs, '\t') +
                                     e.tag;
    EXPECT_EQ(variables.item(i), expectedLine);
    EXPECT_EQ(request::columnName(variables.item(i)), e.tag);
    EXPECT_EQ(request::isMeasureVariable(variables.item(i)), e.measure);
  }
  // The descriptions are matched to these lines by position alone, so sorting this list would pair
  // them wrongly.
  EXPECT_FALSE(variables.sorted());
}

TEST_F(FixedListsTest, TheDescriptionsGoWithTheVariablesLineByLine) {
  // Same order as the variable lines. Two of the texts end in a blank that belongs to them.
  EXPECT_EQ(program.FVARIA.ListBox3.items(),
            (std::vector<std::string>{line("SIGLA CORRESPONDENTE A UNIDADE DA FEDERAÇÃO"),
                                      "CODIGO CORRESPONDENTE AO ITEM GEOGRAFICO(UF/MUN)",
                                      "NOME CORRESPONDENTE AO ITEM GEOGRAFICO", "AREA PLANTADA DO PRODUTO(EM HECTARE) ",
                                      "AREA COLHIDA DO PRODUTO(EM HECTARE)",
                                      "QUANTIDADE PRODUZIDA DO PRODUTO(MIL FRUTOS,TON,MIL CACHOS) ",
                                      line("PREÇO(CRUZEIROS COM DUAS CASAS DECIMAIS)")}));
}

TEST_F(FixedListsTest, TheStateTableHoldsAcreWithItsCodeInColumns38To43) {
  ASSERT_EQ(program.FUFLIST.ListBox1.count(), 1);
  const std::string& acre = program.FUFLIST.ListBox1.item(0);
  // The 4 letters and 33 blanks make 37 characters, so the code begins at column 38.
  EXPECT_EQ(acre, "ACRE" + std::string(33, ' ') + "120000 012");
  EXPECT_EQ(request::columns(acre, 38, 6), "120000");
  EXPECT_TRUE(program.FUFLIST.ListBox2.sorted());
}

TEST_F(FixedListsTest, OperatorsAndDirection) {
  EXPECT_EQ(program.FCRITERIO.ListBox5.items(), (std::vector<std::string>{"=", ">", "<", ">=", "<=", "<>"}));
  EXPECT_EQ(program.FORDEM.RadioGroup1.items(), (std::vector<std::string>{"ASCENDENTE", "DESCENDENTE"}));
  EXPECT_EQ(program.FORDEM.RadioGroup1.itemIndex(), 0);
  EXPECT_EQ(program.FORDEM.RadioGroup1.caption(), line("CLASSIFICAÇÃO"));
}

TEST_F(FixedListsTest, TheToolbarNoticeReadsAsTheDemonstrationAlwaysDid) {
  // The second line is empty while the later spacers hold one blank, and the comparison tells them
  // apart. The geographic level dialog shows these same lines, joined, when a nation-wide choice
  // is refused.
  EXPECT_EQ(program.fundo2.Memo1.lines(),
            (std::vector<std::string>{"SOFTWARE DE DEMONSTRATIVO DA SAFRALIS DE 1994", "",
                                      line("ESTE DEMOSTRATIVO SO APRESENTA INFORMAÇÕES PARA A "), " ",
                                      line("UNIDADE DA FEDERAÇÃO DO ACRE"), " ",
                                      line("MAIORES INFORMAÇÕES PROCURE O ZEMA ")}));
}

}  // namespace
}  // namespace qav94::program::test
