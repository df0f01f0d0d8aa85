/*
 * Builds the fixed product lines as Windows-1252 text from a compile-time table. Each row supplies
 * a name, a code and the blanks or tab that end its line; productLines converts, pads and joins
 * them in table order. A compile-time check ties the rows to the survey layout's codes, so a
 * position in the result is also a position in kProductCodes.
 */
#include "dialogs/product_lines.hpp"

#include <string_view>

#include "request/survey_layout.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

namespace {

struct Product {
  std::string_view name;  // with its crop-type mark; UTF-8 source text
  std::string_view code;
  // Trailing characters are part of the line: ALGODÃO ARBÓREO has 10 blanks, so its line is 54 + 3
  // + 10 = 67 characters long.
  std::size_t blanksAfter;
  bool tabAfter;
};

// Counted from 1, so the name fills the 54 characters before it.
constexpr std::size_t kCodeColumn = 55;

constexpr Product kProducts[] = {
    {"ABACATE(2)", "401", 1, false},
    {"ABACAXI(1)", "701", 1, false},
    {"ALGODÃO ARBÓREO(2)", "301", 10, false},
    {"ALGODÃO HERBÁCEO(1)", "501", 6, false},
    {"ALHO(1)", "502", 0, true},
    {"AMENDOIM(EM CASCA)(1)", "503", 0, false},
    {"ARROZ(EM CASCA)(1)", "504", 0, false},
    {"AVEIA(EM GRÃO)(1)", "505", 1, false},
    {"AZEITONA(2)", "302", 1, false},
    {"BANANA(2)", "402", 1, false},
    {"BATATA DOCE(1)", "506", 1, false},
    {"BATATA INGLESA(1)", "507", 49, false},
    {"BORRACHA(LÁTEX LÍQUIDO)(2)", "303", 1, false},
    {"CACAU(EM AMÊNDOA)(2)", "304", 1, false},
    {"CAFÉ(EM CÔCO)(2)", "305", 1, false},
    {"CANA DE AÇÚCAR(NÃO FORRAGEM)(1)", "508", 1, false},
    {"CAQUI(2)", "403", 1, false},
    {"CASTANHA DE CAJU(2)", "306", 1, false},
    {"CEBOLA(1)", "509", 0, false},
    {"CENTEIO(1)", "510", 1, false},
    {"CEVADA(1)", "511", 1, false},
    {"CHÁ DA ÍNDIA(FOLHA VERDE)(2)", "307", 0, false},
    {"COCO DA BAHIA(2)", "404", 1, false},
    {"DENDÊ(CÔCO)(2)", "308", 1, false},
    {"ERVA-MATE(FOLHA VERDE)(2)", "309", 1, false},
    {"ERVILHA(1)", "512", 1, false},
    {"FAVA(EM GRÃO)(1)", "513", 1, false},
    {"FEIJÃO(EM GRÃO)(1)", "614", 1, false},
    {"FIGO(2)", "405", 1, false},
    {"FUMO(FOLHA)(1)", "615", 1, false},
    {"GOIABA(2)", "406", 1, false},
    {"GUARANÁ(2)", "310", 1, false},
    {"JUTA(FIBRA)(1)", "616", 1, false},
    {"LARANJA(2)", "407", 1, false},
    {"LIMÃO(2)", "408", 1, false},
    {"LINHO(SEMENTE)(1)", "617", 1, false},
    {"MAÇÃ(2)", "409", 1, false},
    {"MALVA(FIBRA)(1)", "618", 1, false},
    {"MAMÃO(2)", "410", 0, false},
    {"MAMONA(BAGAÇO)(1)", "619", 1, false},
    {"MANDIOCA(1)", "620", 1, false},
    {"MANGA(2)", "411", 1, false},
    {"MARACUJÁ(2)", "412", 1, false},
    {"MARMELO(2)", "413", 1, false},
    {"MELANCIA(1)", "702", 1, false},
    {"MELÃO(1)", "703", 1, false},
    {"MILHO(GRÃO)(1)", "621", 1, false},
    {"NOZ(FRUTO SECO)(2)", "311", 1, false},
    {"PALMITO(2)", "312", 0, false},
    {"PÊRA(2)", "414", 1, false},
    {"PÊSSEGO(2)", "415", 1, false},
    {"PIMENTA DO REINO(2)", "313", 1, false},
    {"RAMI(FIBRA)(1)", "622", 0, false},
    {"SISAL OU AGAVE(2)", "314", 0, false},
    {"SOJA(GRÃO)(1)", "623", 1, false},
    {"SORGO GRANIFERO(1)", "624", 1, false},
    {"TANGERINA(2)", "416", 1, false},
    {"TOMATE(1)", "625", 0, false},
    {"TRIGO(EM GRÃO)(1)", "626", 1, false},
    {"TUNGUE(FRUTO SECO)(2)", "315", 1, false},
    {"URUCUM(SEMENTE)(2)", "316", 1, false},
    {"UVA(2)", "317", 0, false},
};

// The tables' columns follow the product table: the codes here are those of the survey layout,
// in the same order.
constexpr bool sameCodesAsTheTables() {
  // Unequal lengths end the check here, before the loop could index past a shorter kProductCodes.
  if (std::size(kProducts) != request::survey::kProductCodes.size()) return false;
  for (std::size_t i = 0; i < std::size(kProducts); ++i) {
    if (kProducts[i].code != request::survey::kProductCodes[i]) return false;
  }
  return true;
}
// Adding, removing or moving a row in only one of the two lists stops the build.
static_assert(sameCodesAsTheTables());

}  // namespace

std::vector<std::string> productLines() {
  std::vector<std::string> lines;
  lines.reserve(std::size(kProducts));
  for (const Product& product : kProducts) {
    std::string line = text::ansi(product.name);
    // Padding comes after the conversion because resize counts bytes: CAFÉ(EM CÔCO)(2) is 18 bytes
    // in UTF-8 but 16 in Windows-1252, so 38 blanks bring the code to column 55. Padded first, the
    // code would land two columns early. A name over 54 characters would be cut.
    line.resize(kCodeColumn - 1, ' ');
    line += product.code;
    line.append(product.blanksAfter, ' ');
    if (product.tabAfter) line += '\t';
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace qav94::program
