/*
 * Makes up municipality names by joining words and syllables picked at random from fixed lists.
 * inventName chooses one of three patterns and returns UTF-8; inventMunicipalityNames converts
 * each result, drops repeats and goes on until it has enough. All picks come from the caller's
 * generator, so adding, removing or reordering list entries changes the names that follow from a
 * given seed.
 */
#include "tools/sample/names.hpp"

#include <array>
#include <set>
#include <string_view>

#include "text/encoding.hpp"

namespace qav94::tools {
namespace {

// Counted in Windows-1252 bytes, one for each letter. The longest name the present lists can form
// has 30, as in TAQUAGUAGUANDIBA DO PAU-D'ALHO, so the limit matters when longer words are added.
constexpr std::size_t kNameWidth = 35;

// Names that stand alone; each state draws from the same list, so they repeat across states.
constexpr std::array<std::string_view, 40> kWholeNames = {
    "SANTA LUZIA",     "BOM JESUS",     "SÃO JOSÉ",        "SANTO ANTÔNIO",  "SÃO FRANCISCO",
    "SANTA RITA",      "SANTA CRUZ",    "SÃO PEDRO",       "SÃO MIGUEL",     "SANTA MARIA",
    "SANTA HELENA",    "SÃO SEBASTIÃO", "SÃO BENTO",       "SÃO GONÇALO",    "SÃO DOMINGOS",
    "SÃO VICENTE",     "SANTA BÁRBARA", "SANTA TEREZINHA", "SANTANA",        "CONCEIÇÃO",
    "BOM JARDIM",      "BOA VISTA",     "BOA ESPERANÇA",   "NOVA ESPERANÇA", "ÁGUA BRANCA",
    "PALMEIRA",        "CAMPO ALEGRE",  "MONTE ALEGRE",    "RIO BONITO",     "RIO VERDE",
    "LAGOA GRANDE",    "PAU-D'ARCO",    "OLHO-D'ÁGUA",     "MÃE D'ÁGUA",     "SÃO JOÃO DO PAU-D'ALHO",
    "ESPIGÃO D'OESTE", "BELA VISTA",    "TRÊS LAGOAS",     "PORTO ALEGRE",   "CACHOEIRA"};

constexpr std::array<std::string_view, 20> kFirstWords = {
    "SÃO JOSÉ",    "SANTA LUZIA", "BOM JESUS",   "SANTO ANTÔNIO", "SÃO JOÃO",     "SÃO FRANCISCO", "SANTA RITA",
    "SANTA CRUZ",  "SÃO PEDRO",   "SÃO MIGUEL",  "SANTA MARIA",   "ÁGUA BOA",     "CAMPO GRANDE",  "MONTE ALEGRE",
    "PORTO FELIZ", "LAGOA SECA",  "SERRA NEGRA", "BARRA",         "PEDRA BRANCA", "VÁRZEA ALEGRE"};

constexpr std::array<std::string_view, 24> kTails = {"DO SUL",       "DO NORTE",   "DE MINAS",   "DA SERRA",
                                                     "DO OESTE",     "DAS FLORES", "DOS CAMPOS", "DO PARAÍSO",
                                                     "DO RIO PRETO", "DA MATA",    "DO LESTE",   "DAS PALMEIRAS",
                                                     "D'OESTE",      "DO PIAUÍ",   "DA BARRA",   "DO ARAGUAIA",
                                                     "DO TOCANTINS", "DE GOIÁS",   "DO IVAÍ",    "DAS MISSÕES",
                                                     "DO CARIRI",    "DO SERTÃO",  "DA VITÓRIA", "DO PAU-D'ALHO"};

// Syllables of names of Tupi origin: a start, up to two middles, an end.
constexpr std::array<std::string_view, 19> kStarts = {"ITA",  "IGUA", "ARA",  "CARA", "CATU",  "GUA", "IBI",
                                                      "ITU",  "JACA", "JABO", "PIRA", "TAQUA", "UBA", "URU",
                                                      "PARA", "MARA", "CAMA", "IPI",  "ANA"};
constexpr std::array<std::string_view, 10> kMiddles = {"PI", "RA", "CU", "TI", "BO", "JU", "PO", "GUA", "MA", "RI"};
constexpr std::array<std::string_view, 16> kEnds = {"RÁ",    "TINGA", "ÇU",   "MIRIM", "TUBA", "POÃ",   "PEBA", "RANGA",
                                                    "NDIBA", "TIBA",  "CURU", "BI",    "ÍBA",  "QUARA", "UNA",  "PÉ"};

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& words, Random& random) {
  // Both bounds of between can come up, hence N - 1 for the last index.
  return words[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(N) - 1))];
}

// ITA, PI and RANGA give ITAPIRANGA; with no middle, ITA and TINGA give ITATINGA.
std::string tupiWord(Random& random) {
  std::string word(pick(kStarts, random));
  for (auto middles = random.between(0, 2); middles > 0; --middles) word += pick(kMiddles, random);
  word += pick(kEnds, random);
  return word;
}

std::string inventName(Random& random) {
  // Of 100 values, 1 to 25 pick a whole name, 26 to 60 a first word with a tail, and 61 to 100 a
  // Tupi word, which has a tail in 30 percent of cases. The first two patterns yield at most 40 +
  // 20 * 24 = 520 names, too few for a state of 756 municipalities without the third.
  const auto kind = random.between(1, 100);
  if (kind <= 25) return std::string(pick(kWholeNames, random));
  if (kind <= 60) return std::string(pick(kFirstWords, random)) + " " + std::string(pick(kTails, random));
  std::string name = tupiWord(random);
  if (random.percent(30)) name.append(" ").append(pick(kTails, random));
  return name;
}

}  // namespace

// Names are unique within one call only and come in the order drawn; sorting is left to the
// caller. A count of zero gives an empty list. The count must stay below what the lists can form,
// because the loop ends only when it is reached.
std::vector<std::string> inventMunicipalityNames(std::size_t count, Random& random) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  while (names.size() < count) {
    std::string name = text::ansi(inventName(random));
    // The width is tested first, so a name that is too long is never recorded as taken. The set
    // keeps its own copy, which leaves name free to be moved into the result.
    if (name.size() > kNameWidth || !taken.insert(name).second) continue;
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace qav94::tools
