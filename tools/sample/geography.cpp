/*
 * Builds the states with their municipalities, Acre from tab-separated text and the others from a
 * table of outlines and invented names. countryStates walks the outlines in order with one random
 * generator, which passes through inventMunicipalities to the name maker. Names are converted from
 * UTF-8 to Windows-1252 before they are sorted or stored.
 */
#include "tools/sample/geography.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "text/encoding.hpp"
#include "tools/sample/names.hpp"
#include "tools/sample/random.hpp"

namespace qav94::tools {
namespace {

struct StateOutline {
  int code;
  std::string_view uf;
  std::string_view name;  // UTF-8
  std::size_t municipalities;
};

// Roughly the number of municipalities each state had in 1994.
// clang-format off
constexpr std::array<StateOutline, 27> kStates = {{
    {11, "RO", "RONDÔNIA", 40},       {12, "AC", "ACRE", 22},
    {13, "AM", "AMAZONAS", 62},       {14, "RR", "RORAIMA", 8},
    {15, "PA", "PARÁ", 128},          {16, "AP", "AMAPÁ", 15},
    {17, "TO", "TOCANTINS", 123},     {21, "MA", "MARANHÃO", 136},
    {22, "PI", "PIAUÍ", 148},         {23, "CE", "CEARÁ", 184},
    {24, "RN", "RIO GRANDE DO NORTE", 152}, {25, "PB", "PARAÍBA", 171},
    {26, "PE", "PERNAMBUCO", 177},    {27, "AL", "ALAGOAS", 100},
    {28, "SE", "SERGIPE", 75},        {29, "BA", "BAHIA", 415},
    {31, "MG", "MINAS GERAIS", 756},  {32, "ES", "ESPÍRITO SANTO", 71},
    {33, "RJ", "RIO DE JANEIRO", 81}, {35, "SP", "SÃO PAULO", 625},
    {41, "PR", "PARANÁ", 371},        {42, "SC", "SANTA CATARINA", 260},
    {43, "RS", "RIO GRANDE DO SUL", 427}, {50, "MS", "MATO GROSSO DO SUL", 77},
    {51, "MT", "MATO GROSSO", 117},   {52, "GO", "GOIÁS", 232},
    {53, "DF", "DISTRITO FEDERAL", 1},
}};
// clang-format on

constexpr int kAcreCode = 12;
// A fixed seed makes each run draw the same names and codes; another value would change them all,
// except Acre's.
constexpr std::uint64_t kCountrySeed = 1994;

// Alphabetical order with accents ignored, as official lists are sorted.
std::string sortKey(const std::string& ansiName) {
  // Base letters of the Windows-1252 letters 0xC0 to 0xDF.
  constexpr std::string_view kBase = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTs";
  std::string key = ansiName;
  for (char& c : key) {
    const auto byte = static_cast<unsigned char>(c);
    // Works on single Windows-1252 bytes: Á is 0xC1, index 1, and becomes A, so ÁGUA BRANCA sorts
    // before BARRA instead of after every unaccented name. Bytes outside the range stay as they
    // are.
    if (byte >= 0xC0 && byte <= 0xDF) c = kBase[byte - 0xC0];
  }
  return key;
}

// The count must be at least 1, as it divides 9999. For 756 names the quotient 13 is clamped to
// 12, and the last number is at most 756 * 12 = 9072.
std::vector<Municipality> inventMunicipalities(int stateCode, std::size_t count, Random& random) {
  std::vector<std::string> names = inventMunicipalityNames(count, random);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return sortKey(a) < sortKey(b); });
  // Codes rise in irregular steps, and always stay within four digits.
  const auto widestStep = std::clamp<std::int64_t>(9999 / static_cast<std::int64_t>(count), 1, 12);
  std::vector<Municipality> municipalities;
  int number = 0;
  for (std::string& name : names) {
    // The step is at least 1, so codes are unique, rise with the sorted names and never take
    // number 0000, which stateTotalRow uses for the state itself.
    number += static_cast<int>(random.between(1, widestStep));
    municipalities.push_back({stateCode * 10000 + number, std::move(name)});
  }
  return municipalities;
}

}  // namespace

State acreFromTable(std::string_view tsv) {
  State acre{kAcreCode, "AC", "ACRE", {}};
  bool heading = true;
  while (!tsv.empty()) {
    // A last line without a newline gives npos, cut here to the remaining length; the clamp on end
    // + 1 below then empties the view and ends the loop.
    const auto end = std::min(tsv.find('\n'), tsv.size());
    std::string_view line = tsv.substr(0, end);
    tsv.remove_prefix(std::min(end + 1, tsv.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The exchange comes first so that the heading flag is cleared even when the first line is
    // empty.
    if (std::exchange(heading, false) || line.empty()) continue;
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) throw std::runtime_error("acre table: line without a tab");
    // The name is all that follows the first tab. std::stoi throws when the code does not start
    // with a number.
    acre.municipalities.push_back({std::stoi(std::string(line.substr(0, tab))), text::fromUtf8(line.substr(tab + 1))});
  }
  return acre;
}

std::vector<State> countryStates(std::string_view acreTsv) {
  Random random(kCountrySeed);
  std::vector<State> states;
  for (const StateOutline& outline : kStates) {
    // Acre takes nothing from the generator, so editing its list leaves the other states
    // unchanged, whereas changing an outline's count shifts the draws of all states after it.
    if (outline.code == kAcreCode) {
      states.push_back(acreFromTable(acreTsv));
      continue;
    }
    states.push_back({outline.code, std::string(outline.uf), text::ansi(outline.name),
                      inventMunicipalities(outline.code, outline.municipalities, random)});
  }
  return states;
}

}  // namespace qav94::tools
