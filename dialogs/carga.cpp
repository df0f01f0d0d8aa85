// TFNIVEL::CARGA, the municipality grid loader: one grid row per municipality of the municipal
// table, in name order, under FNIVEL's gauge; then the municipality list comes to the front.

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/fnivel.hpp"
#include "dialogs/municipal_table.hpp"
#include "shell/program.hpp"

namespace qav94::program {

namespace {

// The gauge moves on each time this many more rows are filled.
constexpr int kGaugeStep = 50;

std::vector<std::string> readMunicipalityRows(request::Table& table, kit::Gauge& gauge) {
  const int records = static_cast<int>(table.recordCount());
  gauge.setMaxValue(records);
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(records));
  while (!table.eof()) {
    const std::string code = table.fieldText(kCodeField);
    if (!isTotalCode(code)) rows.push_back(municipalityRow(table.fieldText(kNameField), table.fieldText(kUfField)));
    // Tested after every record, totals included, as the gauge always moved.
    if (rows.size() % kGaugeStep == 0) gauge.setProgress((gauge.progress() + kGaugeStep) % records);
    table.next();
  }
  return rows;
}

// Exactly one row per municipality, and the one row a grid keeps when there is none.
void fillGrid(kit::StringGrid& grid, std::vector<std::string>& rows) {
  grid.setRowCount(0);
  grid.setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
  const kit::StringGrid::Update oneNotice(grid);
  for (std::size_t r = 0; r < rows.size(); ++r) grid.setCell(0, static_cast<int>(r), std::move(rows[r]));
}

}  // namespace

void TFNIVEL::CARGA() {
  Tfmunlist& list = program_.fmunlist;
  request::Table& table = list.Table1;
  // Whatever stops the load, the dialog comes back as it was and the table is closed.
  const auto endLoad = [this, &table] {
    Gauge1.hide();
    table.close();
    setLoadCursors(kit::Cursor::Default);
  };
  try {
    openMunicipalTable(table);
    std::vector<std::string> rows = readMunicipalityRows(table, Gauge1);
    fillGrid(list.StringGrid1, rows);
  } catch (...) {
    endLoad();
    Label3.hide();
    throw;
  }
  endLoad();
  list.BringToFront();
  Label3.hide();
}

}  // namespace qav94::program
