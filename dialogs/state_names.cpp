/*
 * Looks up a state's padded name by scanning a constant table of pairs.
 */
#include "dialogs/state_names.hpp"

#include <array>
#include <utility>

namespace qav94::program {

namespace {

// The names are unaccented, so 20 characters are also 20 bytes. The blanks are typed in the
// literals: an edited name must keep that width by hand.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kStateNames{{
    {"RO", "RONDONIA            "}, {"AC", "ACRE                "}, {"AM", "AMAZONAS            "},
    {"RR", "RORAIMA             "}, {"PA", "PARA                "}, {"AP", "AMAPA               "},
    {"TO", "TOCANTINS           "}, {"MA", "MARANHAO            "}, {"PI", "PIAUI               "},
    {"CE", "CEARA               "}, {"RN", "RIO GRANDE DO NORTE "}, {"PB", "PARAIBA             "},
    {"PE", "PERNAMBUCO          "}, {"AL", "ALAGOAS             "}, {"SE", "SERGIPE             "},
    {"BA", "BAHIA               "}, {"MG", "MINAS GERAIS        "}, {"ES", "ESPIRITO SANTO      "},
    {"RJ", "RIO DE JANEIRO      "}, {"SP", "SAO PAULO           "}, {"PR", "PARANA              "},
    {"SC", "SANTA CATARINA      "}, {"RS", "RIO GRANDE DO SUL   "}, {"MS", "MATO GROSSO DO SUL  "},
    {"MT", "MATO GROSSO         "}, {"GO", "GOIAS               "}, {"DF", "DISTRITO FEDERAL    "},
}};

}  // namespace

std::optional<std::string_view> stateName(std::string_view abbreviation) {
  for (const auto& [abbr, name] : kStateNames) {
    // The match is exact, capitals included: "SP" is found, "sp" is not. The returned view points
    // at a literal, so it stays valid for the whole run.
    if (abbr == abbreviation) return name;
  }
  return std::nullopt;
}

}  // namespace qav94::program
