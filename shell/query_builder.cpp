// Tfundo2::SQL1, the query builder: the request lists become the summary lists, the column lists
// and the SQL lines of FRESULTADO.Query1; the answer fills the result grid from row 2.

#include <algorithm>
#include <string>
#include <vector>

#include "kit/application.hpp"
#include "request/catalogue.hpp"
#include "request/database.hpp"
#include "request/lines.hpp"
#include "request/sql_statement.hpp"
#include "shell/fundo2.hpp"
#include "shell/program.hpp"
#include "shell/summary_lists.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

namespace {

// The heading and unit rows above the records.
constexpr int kHeadingRows = 2;
// The state, code and name columns stay in view. A result of fewer columns (a variable choice
// closed unconfirmed) keeps its last column scrolling, as the grid needs one.
constexpr int kFixedColumns = 3;

void restoreCursors(Program& p) {
  p.fundo2.setCursor(kit::Cursor::Default);
  p.fundo2.SpeedButton4.setCursor(kit::Cursor::Default);
}

// The gauge and the notice go, the cursors come back.
void endProcessingDisplay(Program& p) {
  p.fundo2.Gauge1.hide();
  p.Form2.Close();
  restoreCursors(p);
}

// The toolbar as it was before the query: after a refusal, and after an error on its way to the
// error box.
void restoreToolbar(Program& p) {
  endProcessingDisplay(p);
  p.fundo2.Panel1.show();
}

// Too many columns for the column lines: the request becomes every variable of every product,
// the whole catalogue in its order, and the dialogs show it so from now on.
void widenToEveryColumn(Program& p) {
  TFROTEIRO& summary = p.FROTEIRO;
  const std::vector<std::string>& variables = p.FVARIA.ListBox1.items();
  const std::vector<std::string>& products = p.Fprod.ListBox1.items();
  summary.ListBox2.setItems(variables);
  p.FVARIA.ListBox2.setItems(variables);
  summary.ListBox4.setItems(products);
  p.Fprod.ListBox2.setItems(products);
  buildSummaryColumnLists(summary);
}

// The SQL lines into the query, and the unit-level strings they were built from.
void writeStatement(Program& p, bool selectAll) {
  const TFROTEIRO& summary = p.FROTEIRO;
  request::SqlRequest sql;
  sql.columnNames = summary.ListBox6.items();
  sql.selectAll = selectAll;
  sql.municipal = p.NivelMunicipal != 0;
  sql.geographicConditions = p.FNIVEL.ListBox1.items();
  sql.criterionFragments = p.FCRITERIO.ListBox4.items();
  sql.orderingLines = summary.ListBox5.items();
  sql.descending = p.FORDEM.RadioGroup1.itemIndex() == 1;
  request::SqlStatement statement = request::buildSqlStatement(sql);

  p.LinhaCampos1 = statement.columnLines[0];
  p.LinhaCampos2 = statement.columnLines[1];
  p.LinhaCampos3 = statement.columnLines[2];
  p.LinhaCampos4 = statement.columnLines[3];
  p.LinhaWhere = statement.lastWhereLine;
  p.CamposOrdem = statement.orderList;
  p.FRESULTADO.Query1.sql() = std::move(statement.lines);
}

// Record r of the answer in row r + 2, field j in column j.
void fillGrid(kit::StringGrid& grid, request::Query& query, int records, int columns) {
  grid.setRowCount(records + kHeadingRows);
  grid.setColCount(columns);
  grid.setFixedRows(kHeadingRows);
  grid.setFixedCols(std::min(kFixedColumns, columns - 1));
  const kit::StringGrid::Update oneNotice(grid);
  for (int row = kHeadingRows; row < records + kHeadingRows; ++row) {
    for (int j = 0; j < columns; ++j) grid.setCell(j, row, query.fieldText(static_cast<std::size_t>(j)));
    query.next();
  }
}

void runQuery(Program& p) {
  Tfundo2& toolbar = p.fundo2;
  kit::Gauge& gauge = toolbar.Gauge1;
  kit::Application& app = toolbar.application();
  if (p.FNIVEL.ListBox1.count() == 0) {
    restoreToolbar(p);
    app.messageBox(ansi("Selecione primerio, o nivel geográfico"));
    return;
  }

  for (std::string* text :
       {&p.LinhaCampos1, &p.LinhaCampos2, &p.LinhaCampos3, &p.LinhaCampos4, &p.LinhaWhere, &p.CamposOrdem}) {
    text->clear();
  }
  copyRequestIntoSummary(p, [&gauge] { gauge.addProgress(10); });
  TFROTEIRO& summary = p.FROTEIRO;
  buildSummaryColumnLists(summary);
  const bool widened = static_cast<std::size_t>(summary.ListBox6.count()) > request::kMaxListedColumns;
  if (widened) {
    app.messageBox(
        ansi("O número de seleções excedeu o limite do software. Serão apresendados todos os "
             "produtos para todas variáveis."));
  }
  gauge.addProgress(5);

  TFRESULTADO& result = p.FRESULTADO;
  request::Query& query = result.Query1;
  query.close();
  if (widened) widenToEveryColumn(p);
  writeStatement(p, widened);
  gauge.addProgress(5);
  query.setDatabaseName(request::currentDirectory());
  gauge.addProgress(5);

  query.open();
  query.first();
  kit::StringGrid& grid = result.StringGrid1;
  grid.setRowCount(0);
  grid.setColCount(0);
  const int records = static_cast<int>(query.recordCount());
  if (records == 0) {
    gauge.addProgress(25);
    endProcessingDisplay(p);
    app.messageBox(ansi("Não existe ítens geográficos para esta consulta"));
    toolbar.Panel1.show();
    return;
  }

  fillGrid(grid, query, records, summary.ListBox6.count());
  gauge.addProgress(5);
  toolbar.Panel1.show();
  restoreCursors(p);
  gauge.addProgress(10);
  // Against the fixed catalogue, not the products dialog's copy of it: before that dialog is first
  // confirmed its copy is empty, and saving and printing would find no column at all.
  p.IndiceCatalogo =
      request::catalogueIndexes(summary.ListBox6.items(), request::columnCatalogue(p.Fprod.ListBox1.items()));
  gauge.addProgress(10);
  gauge.hide();
  result.Label5.setCaption(std::to_string(records) + "  ITENS SELECIONADOS");
  result.ShowModal();
}

}  // namespace

void Tfundo2::SQL1() {
  try {
    runQuery(program_);
  } catch (...) {
    restoreToolbar(program_);
    throw;
  }
}

}  // namespace qav94::program
