/*
 * Assembles the variables' lines from a small table and returns their descriptions as a parallel
 * list: entry i of one belongs to entry i of the other, so both must change together.
 */
#include "dialogs/variable_lines.hpp"

#include <string_view>

#include "text/encoding.hpp"

namespace qav94::program {

namespace {

struct Variable {
  std::string_view label;  // UTF-8 source text
  std::size_t tabs;        // the area lines align their display with tabs before the tag
  std::string_view tag;
};

constexpr std::size_t kTagColumn = 52;

constexpr Variable kVariables[] = {
    {"SIGLA DA UF", 0, "UF"},
    {"CODIGO DO ITEM(UF/MUN)", 0, "COD_ITEM"},
    {"NOME DO ITEM", 0, "NOME_ITEM"},
    {"AREA_PLANTADA", 4, "AP"},
    {"AREA_COLHIDA", 2, "AC"},
    {"QUANTIDADE", 0, "QT"},
    {"PREÇO", 0, "PR"},
};

}  // namespace

std::vector<std::string> variableLines() {
  std::vector<std::string> lines;
  for (const Variable& variable : kVariables) {
    std::string line = text::ansi(variable.label);
    // A tab counts as one character and takes the place of one blank: AREA_PLANTADA is filled to
    // 51 - 4 = 47, then 4 tabs bring the tag to position 52.
    line.resize(kTagColumn - 1 - variable.tabs, ' ');
    line.append(variable.tabs, '\t');
    line += variable.tag;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> variableDescriptions() {
  // Only texts with accented letters need conversion; plain ASCII has the same bytes in both
  // encodings.
  return {text::ansi("SIGLA CORRESPONDENTE A UNIDADE DA FEDERAÇÃO"),
          "CODIGO CORRESPONDENTE AO ITEM GEOGRAFICO(UF/MUN)",
          "NOME CORRESPONDENTE AO ITEM GEOGRAFICO",
          "AREA PLANTADA DO PRODUTO(EM HECTARE) ",
          "AREA COLHIDA DO PRODUTO(EM HECTARE)",
          "QUANTIDADE PRODUZIDA DO PRODUTO(MIL FRUTOS,TON,MIL CACHOS) ",
          text::ansi("PREÇO(CRUZEIROS COM DUAS CASAS DECIMAIS)")};
}

}  // namespace qav94::program
