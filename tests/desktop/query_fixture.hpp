#pragma once
// The program on the desktop in a folder holding the Acre sample tables, as a user starts it,
// and the request the tests query.

#include <filesystem>

#include <QTemporaryDir>

#include "program_fixture.hpp"
#include "request/geographic_lines.hpp"
#include "tools/sample/acre_municipalities.hpp"
#include "tools/sample/sample_tables.hpp"

namespace qav94::desktop::test {

class QueryTest : public ProgramTest {
 protected:
  QueryTest() {
    tools::writeAcreTables(folder.path().toStdString(), tools::acreMunicipalitiesTsv());
    std::filesystem::current_path(folder.path().toStdString());
  }
  ~QueryTest() override { std::filesystem::current_path(startedIn_); }

  // All of Acre's municipalities and the first products of the table.
  void chooseRequest(int products) {
    const std::string acre = "ACRE                                 120000 012";
    program.FNIVEL.ListBox2.add(request::allMunicipalitiesItem(acre));
    program.FNIVEL.ListBox1.add(request::allMunicipalitiesCondition(acre));
    program.NivelMunicipal = 1;
    const auto& all = program.Fprod.ListBox1.items();
    program.Fprod.ListBox2.setItems({all.begin(), all.begin() + products});
  }

  // Acre's municipalities with the planted area of three crops grown all over the state.
  void choosePlantedAreas() {
    chooseRequest(0);
    const auto& variables = program.FVARIA.ListBox1.items();
    program.FVARIA.ListBox2.setItems({variables.begin(), variables.begin() + 4});
    for (const std::string& product : program.Fprod.ListBox1.items()) {
      const std::string code = product.substr(54, 3);
      if (code == "504" || code == "620" || code == "621") program.Fprod.ListBox2.add(product);
    }
  }

  QTemporaryDir folder;
  std::filesystem::path startedIn_ = std::filesystem::current_path();
};

}  // namespace qav94::desktop::test
