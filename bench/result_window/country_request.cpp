#include "bench/result_window/country_request.hpp"

#include <cstdio>
#include <string>

#include "request/geographic_lines.hpp"
#include "tools/sample/acre_municipalities.hpp"
#include "tools/sample/geography.hpp"

namespace qav94::bench {
namespace {

// A line of the state list: the name padded to 37 columns, the six-digit state code, a blank and
// a three-digit field nothing reads ("ACRE ... 120000 012").
std::string stateLine(const tools::State& state) {
  std::string line = state.name;
  line.resize(37, ' ');
  char code[16];
  std::snprintf(code, sizeof code, "%06d %03d", state.code * 10000, state.code);
  return line + code;
}

}  // namespace

void chooseEveryMunicipalityVariableAndProduct(program::Program& program) {
  for (const tools::State& state : tools::countryStates(tools::acreMunicipalitiesTsv())) {
    const std::string line = stateLine(state);
    program.FNIVEL.ListBox2.add(request::allMunicipalitiesItem(line));
    program.FNIVEL.ListBox1.add(request::allMunicipalitiesCondition(line));
  }
  program.NivelMunicipal = 1;
  program.FVARIA.ListBox2.setItems(program.FVARIA.ListBox1.items());
  program.Fprod.ListBox2.setItems(program.Fprod.ListBox1.items());
}

}  // namespace qav94::bench
