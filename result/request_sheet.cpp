/*
 * Gathers the rows that describe a request, in the order the sheet shows them, by reading the
 * summary window's controls and the result window's query. It changes neither, so both must
 * already hold the request and its answer when it is called. Each value keeps its own type, text,
 * count or moment, which lets the workbook choose the cell's format.
 */
#include "result/request_sheet.hpp"

#include "result/report_lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::program {

namespace {
// A list under the label of its window; an empty list still shows its label.
void addList(std::vector<RequestSheetRow>& rows, const kit::Label& label, const kit::ListBox& list) {
  rows.push_back({label.caption(), list.count() > 0 ? list.item(0) : std::string()});
  // Starts at 1 because item 0 shares the label's row: three items make three rows, the last two
  // with empty labels.
  for (int i = 1; i < list.count(); ++i) rows.push_back({std::string(), list.item(i)});
}
}  // namespace

std::vector<RequestSheetRow> requestSheetRows(const Program& program) {
  const TFROTEIRO& summary = program.FROTEIRO;
  const request::Query& query = program.FRESULTADO.Query1;
  std::vector<RequestSheetRow> rows;
  rows.push_back({summary.Label4.caption(), std::string()});
  addList(rows, summary.Label1, summary.ListBox1);
  addList(rows, summary.Label2, summary.ListBox2);
  // The lists follow the sheet's order, not the controls' numbers.
  addList(rows, summary.Label8, summary.ListBox4);
  addList(rows, summary.Label3, summary.ListBox3);
  addList(rows, summary.Label5, summary.ListBox5);
  rows.push_back({summary.Label6.caption(), summary.Edit1.text()});
  rows.push_back({text::ansi("Número de registros"), query.recordCount()});
  // As the user's system writes the folder, not the program's backslash form.
  rows.push_back({text::ansi("Diretório das tabelas"), text::shownPath(text::hostPath(query.databaseName()))});
  rows.push_back({text::ansi("Data e hora da consulta"), query.openedAt()});
  rows.push_back({std::string(), std::string()});
  rows.push_back({reportSourceLine(), std::string()});
  rows.push_back({summary.Label9.caption(), std::string()});
  rows.push_back({summary.Label10.caption(), std::string()});
  return rows;
}

}  // namespace qav94::program
