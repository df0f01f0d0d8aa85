/*
 * Finds the dialog's texts in fixed tables. describeVariable searches by the two-letter tag that
 * starts a line, while operatorDescription and stageTexts index by position, so the order of their
 * tables must not change alone. Accented literals go through ansi() before they reach a control.
 */
#include "dialogs/criterion_texts.hpp"

#include <array>

#include "request/lines.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

VariableDescription describeVariable(std::string_view variableLine) {
  struct Measure {
    std::string_view tag;
    const char* name;  // UTF-8 source text
    const char* unit;
  };
  static constexpr std::array<Measure, 4> measures{{
      {"AC", "AREA COLHIDA", "HECTARE"},
      {"AP", "AREA PLANTADA", "HECTARE"},
      {"QT", "QUANTIDADE", "MIL FRUTOS, TONELADA, MIL CACLHOS"},
      {"PR", "PREÇO", "MIL CRUZEIROS REAIS"},
  }};
  for (const Measure& measure : measures) {
    if (variableLine.starts_with(measure.tag)) {
      // The tag fills columns 1 and 2, so the text taken starts right behind it; no blank is put
      // between the measure's name and that text.
      return {ansi(measure.name) + std::string(request::columns(variableLine, 3, 35)), ansi(measure.unit)};
    }
  }
  return {};
}

std::string operatorDescription(int index) {
  // In the order of the items of ListBox5 in TFCRITERIO: index 3 is ">=" there and "MAIOR OU
  // IGUAL" here.
  static constexpr std::array<const char*, 6> names{"IGUAL",          "MAIOR",          "MENOR",
                                                    "MAIOR OU IGUAL", "MENOR OU IGUAL", "DIFERENTE"};
  if (index < 0 || index >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(index)];
}

const StageTexts& stageTexts(CriterionStage stage) {
  // Built once, on the first call, in the order of CriterionStage; being static, it keeps the
  // returned reference valid.
  static const std::array<StageTexts, 3> texts{{
      {ansi("Escolha uma Variável"), ansi("Copia em Variável"), ansi("Descrição da Variável")},
      {"Escolha um Op. de Comp.", "Copia em Op.de Comp.", ansi("Descrição do Op.de comparação")},
      {"Digite o Valor", "Copia em Valor", ansi("Descrição ")},
  }};
  return texts[static_cast<std::size_t>(stage)];
}

std::string valueDescription() { return ansi("Digite um número com até 15 digitos"); }

bool isOneNumber(std::string_view valueText) {
  const std::size_t first = valueText.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = valueText.find_last_not_of(' ');
  // Outer blanks are cut first: " 12 " leaves "12" and passes, "1 2" still holds a blank and
  // fails. A text of blanks alone has already failed above.
  return valueText.substr(first, last - first + 1).find(' ') == std::string_view::npos;
}

}  // namespace qav94::program
