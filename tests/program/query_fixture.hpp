#pragma once
// A program at its toolbar whose current directory is a scratch folder for the survey tables,
// and the ways the tests fill a request as the dialogs would.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/dbf_file.hpp"
#include "program_fixture.hpp"
#include "request/catalogue.hpp"
#include "request/geographic_lines.hpp"
#include "request/lines.hpp"
#include "tests/support/table_files.hpp"
#include "tools/sample/acre_municipalities.hpp"
#include "tools/sample/sample_tables.hpp"

namespace qav94::program::test {

inline const std::string kAcreStateLine = "ACRE                                 120000 012";

using Rows = std::vector<std::vector<std::string>>;

// The named fields of every record of a table, read through the dBase reader.
inline Rows tableRows(const std::filesystem::path& file, const std::vector<std::string>& columns) {
  const engine::DbfFile table = engine::DbfFile::open(file);
  Rows rows;
  for (std::size_t record = 0; record < table.recordCount(); ++record) {
    std::vector<std::string> row;
    for (const std::string& column : columns) row.push_back(table.fieldText(record, table.findField(column).value()));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Variable lines by their place in FVARIA.ListBox1.
enum Variable : int { kUf = 0, kCode = 1, kName = 2, kPlanted = 3, kHarvested = 4, kQuantity = 5, kPrice = 6 };

class QueryTest : public ProgramTest {
 protected:
  qav94::testing::ScratchDirectory tables;

  void SetUp() override {
    std::filesystem::current_path(tables.path());
    startAtToolbar();
  }
  void TearDown() override { std::filesystem::current_path(startedIn_); }

  // QAV941.DBF and QAV942.DBF of mkdata: Acre's total and its 22 municipalities.
  void writeAcreTables() { tools::writeAcreTables(tables.path(), tools::acreMunicipalitiesTsv()); }

  void chooseAcreMunicipalities() {
    program.FNIVEL.ListBox2.add(request::allMunicipalitiesItem(kAcreStateLine));
    program.FNIVEL.ListBox1.add(request::allMunicipalitiesCondition(kAcreStateLine));
    program.NivelMunicipal = 1;
  }

  void chooseMunicipality(const std::string& name, const std::string& code) {
    program.FNIVEL.ListBox2.add(request::municipalityItem(name, "AC"));
    program.FNIVEL.ListBox1.add(request::municipalityCondition(code));
    program.NivelMunicipal = 1;
  }

  // Whole variable lines, in the order given.
  void chooseVariables(const std::vector<Variable>& variables) {
    std::vector<std::string> lines;
    for (Variable v : variables) lines.push_back(variableLine(v));
    program.FVARIA.ListBox2.setItems(lines);
  }

  // The first count product lines of the product table.
  void chooseFirstProducts(int count) {
    const auto& all = program.Fprod.ListBox1.items();
    program.Fprod.ListBox2.setItems({all.begin(), all.begin() + count});
  }

  // What confirming the products dialog leaves in the hidden catalogue list.
  void confirmProducts() { program.Fprod.ListBox3.setItems(request::columnCatalogue(program.Fprod.ListBox1.items())); }

  const std::string& variableLine(Variable v) const { return program.FVARIA.ListBox1.item(v); }

  // An ordering or criterion line for a measure of a product.
  std::string measureLine(Variable v, std::string_view code) const {
    return request::productVariableLine(variableLine(v), productLine(program, code));
  }

  void chooseOrdering(const std::vector<std::string>& lines, bool descending) {
    program.FORDEM.ListBox2.setItems(lines);
    program.FORDEM.RadioGroup1.setItemIndex(descending ? 1 : 0);
  }

  // Presses the query button; script runs while the result window is shown (none: the window
  // closes by its close box, which keeps the grid).
  void runQuery(kit::ScriptedPlatform::ModalScript script = {}) {
    if (script) platform.onModal("FRESULTADO", std::move(script));
    program.fundo2.SpeedButton4.click();
  }

  const std::vector<std::string>& sqlLines() { return program.FRESULTADO.Query1.sql(); }
  const kit::StringGrid& grid() const { return program.FRESULTADO.StringGrid1; }

  // The grid's records, rows 2 onward.
  Rows gridRecords() const {
    Rows rows;
    for (int row = 2; row < grid().rowCount(); ++row) rows.push_back(gridRow(row));
    return rows;
  }

  // The cells of row r of the grid.
  std::vector<std::string> gridRow(int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < grid().colCount(); ++col) cells.push_back(grid().cell(col, row));
    return cells;
  }

  bool resultShown() const {
    const auto& e = platform.events();
    return std::find(e.begin(), e.end(), "modal FRESULTADO") != e.end();
  }

  // Whether the toolbar is back as before a query.
  void expectToolbarRestored() const {
    const Tfundo2& toolbar = program.fundo2;
    EXPECT_TRUE(toolbar.Panel1.visible());
    EXPECT_FALSE(toolbar.Gauge1.visible());
    EXPECT_FALSE(program.Form2.visible());
    EXPECT_EQ(toolbar.cursor(), kit::Cursor::Default);
    EXPECT_EQ(toolbar.SpeedButton4.cursor(), kit::Cursor::Default);
    EXPECT_EQ(app.activeForm(), &program.fundo2);
  }

 private:
  std::filesystem::path startedIn_ = std::filesystem::current_path();
};

}  // namespace qav94::program::test
