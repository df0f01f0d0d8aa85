/*
 * Builds the paired item line and condition for a whole state, all its municipalities or a single
 * one, then reads kind, subject and code back from those texts. Everything rests on fixed columns,
 * so the prefix an item builder writes is the same constant the reader tests and strips. Only the
 * municipality range does arithmetic on the code; the other conditions copy its characters as they
 * stand.
 */
#include "request/geographic_lines.hpp"

#include <charconv>
#include <stdexcept>

#include "request/lines.hpp"
#include "text/encoding.hpp"

namespace qav94::request {
namespace {

constexpr std::string_view kStateTotalText = "TOTAL DA UF ";
constexpr std::string_view kBrazilText = "BRASIL";
constexpr std::string_view kCodeEquals = "COD_ITEM=";

// The municipalities of a state have the codes above its own, below the next state's.
constexpr long kStateCodeSpan = 10000;

const std::string& allMunicipalitiesText() {
  // Converted to the one-byte code page, where Í counts as one character; in UTF-8 it would take
  // two and push the name out of column 27.
  static const std::string text = text::ansi("TODOS OS MUNICÍPIOS DA UF ");
  return text;
}

const std::string& municipalityText() {
  static const std::string text = text::ansi("MUNICÍPIO ");
  return text;
}

long stateCodeNumber(std::string_view code) {
  long number = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
  // Both tests are needed: from_chars stops without an error at the first character it can't use,
  // so "12A000" would otherwise pass as 12.
  if (error != std::errc() || end != code.data() + code.size()) {
    throw std::invalid_argument(text::ansi("Código de UF inválido: ") + std::string(code));
  }
  return number;
}

}  // namespace

std::string stateCode(std::string_view stateLine) { return std::string(columns(stateLine, 38, 6)); }

std::string stateTotalItem(std::string_view stateLine) {
  return limitLine(std::string(kStateTotalText) + std::string(stateLine));
}

std::string stateTotalCondition(std::string_view stateLine) { return std::string(kCodeEquals) + stateCode(stateLine); }

std::string allMunicipalitiesItem(std::string_view stateLine) {
  return limitLine(allMunicipalitiesText() + std::string(stateLine));
}

std::string municipalityCodeLimit(std::string_view stateLine) {
  return std::to_string(stateCodeNumber(stateCode(stateLine)) + kStateCodeSpan);
}

std::string allMunicipalitiesCondition(std::string_view stateLine) {
  // Both bounds are exclusive, so the state's own row, 120000, stays out and 120001 to 129999
  // remain. No blank follows the first ">", which keeps the code in columns 10-15 for
  // conditionCode.
  return "COD_ITEM>" + stateCode(stateLine) + " AND " + "COD_ITEM" + " < " + municipalityCodeLimit(stateLine) +
         std::string(kUfGuard);
}

std::string municipalityItem(std::string_view name, std::string_view uf) {
  return limitLine(municipalityText() + std::string(name) + "-" + std::string(uf));
}

std::string municipalityCondition(std::string_view code) { return std::string(kCodeEquals) + std::string(code); }

ItemKind itemKind(std::string_view itemLine) {
  if (itemLine.starts_with(kStateTotalText)) return ItemKind::StateTotal;
  if (itemLine.starts_with(allMunicipalitiesText())) return ItemKind::AllMunicipalities;
  if (itemLine.starts_with(municipalityText())) return ItemKind::Municipality;
  if (itemLine.starts_with(kBrazilText)) return ItemKind::BrazilTotal;
  return ItemKind::Other;
}

// The result is a view into itemLine and lasts no longer than the text behind it.
std::string_view itemSubject(std::string_view itemLine) {
  switch (itemKind(itemLine)) {
    case ItemKind::StateTotal:
      return itemLine.substr(kStateTotalText.size());
    case ItemKind::AllMunicipalities:
      return itemLine.substr(allMunicipalitiesText().size());
    case ItemKind::Municipality:
      return itemLine.substr(municipalityText().size());
    case ItemKind::BrazilTotal:
    case ItemKind::Other:
      break;
  }
  return itemLine;
}

std::string conditionCode(std::string_view condition) { return std::string(columns(condition, 10, 6)); }

}  // namespace qav94::request
