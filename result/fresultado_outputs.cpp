// The files "GRAVAR" writes, one writer per form of output, each through the one loop over the
// answer's rows (result/row_blocks.hpp, its blocks made from before the file is opened) into
// files that replace their targets only when whole.

#include <string>
#include <vector>

#include "result/csv_lines.hpp"
#include "result/fresultado.hpp"
#include "result/replacing_file.hpp"
#include "result/request_sheet.hpp"
#include "result/result_workbook.hpp"
#include "result/row_blocks.hpp"
#include "result/saved_files.hpp"
#include "shell/program.hpp"
#include "text/path_text.hpp"

namespace qav94::program {

namespace {
// A name of the program as the user's system writes it, for the messages.
std::string shownName(const std::string& name) { return text::shownPath(text::hostPath(name)); }
}  // namespace

void TFRESULTADO::writeSavedFiles(const std::string& dataName, const std::string& layoutName) {
  // Every column of the result: below its column count a 99 is AP309, a real column.
  const auto entries = request::resultCatalogueIndexes(program_.IndiceCatalogo, Query1.fieldCount());
  const kit::ListBox& headings = program_.FROTEIRO.ListBox7;
  std::vector<engine::FixedWidthField> columns;
  std::vector<LayoutField> fields;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const int row = static_cast<int>(j);
    fields.push_back(
        {row < headings.count() ? headings.item(row) : std::string(), program_.TamanhoCatalogo[entries[j]]});
    columns.push_back(dataFileField(request::columnKind(entries[j]), static_cast<std::size_t>(fields.back().width)));
  }

  RowBlocks<std::string> lines(Query1, [this, &columns](std::size_t first, std::size_t last, std::string& text) {
    text.clear();
    Query1.appendFixedWidthLines(first, last, columns, text, kLineEnd);
  });
  ReplacingFile data(text::hostPath(dataName), shownName(dataName));
  lines.writeInOrder(Query1, Gauge1, [&data](const std::string& text) { data.write(text); });
  data.finish();

  ReplacingFile layout(text::hostPath(layoutName), shownName(layoutName));
  layout.write(layoutFileText(fields));
  layout.finish();
  // Both complete before either replaces a file: a failure above leaves both old files.
  commitTogether(data, layout);
}

void TFRESULTADO::writeWorkbook(const std::string& name, const std::string&) {
  const auto entries = request::resultCatalogueIndexes(program_.IndiceCatalogo, Query1.fieldCount());
  const kit::ListBox& headings = program_.FROTEIRO.ListBox7;
  ResultSheetLayout layout{{}, Query1.recordCount(), StringGrid1.fixedCols()};
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const int col = static_cast<int>(j);
    const bool inGrid = col < StringGrid1.colCount() && StringGrid1.rowCount() > 1;
    const std::string measure = col < headings.count() ? headings.item(col).substr(0, 2) : std::string();
    layout.columns.push_back({inGrid ? StringGrid1.cell(col, 0) : std::string(),
                              inGrid ? StringGrid1.cell(col, 1) : std::string(),
                              col < StringGrid1.colCount() ? StringGrid1.colWidth(col) : StringGrid1.defaultColWidth(),
                              request::columnKind(entries[j]) == request::ColumnKind::Measure && Query1.numericField(j),
                              Query1.fieldDecimals(j), measure == "AP" || measure == "AC" || measure == "QT"});
  }

  RowBlocks<WorkbookRows> rows(Query1, [this, &layout](std::size_t first, std::size_t last, WorkbookRows& block) {
    makeWorkbookRows(Query1, first, last, layout.columns, block);
  });
  ReplacingFile file(text::hostPath(name), shownName(name));
  // The library writes the whole file itself, at its close: into the temporary file that then
  // replaces the target.
  ResultWorkbook workbook(file.temporaryPath(), shownName(name), layout, requestSheetRows(program_));
  rows.writeInOrder(Query1, Gauge1, [&workbook](const WorkbookRows& block) { workbook.writeRows(block); });
  workbook.close();
  file.finish();
  file.commit();
}

void TFRESULTADO::writeCsvFile(const std::string& name, const std::string&) {
  RowBlocks<CsvLines> lines(Query1, [this](std::size_t first, std::size_t last, CsvLines& block) {
    makeCsvLines(Query1, first, last, block);
  });
  ReplacingFile file(text::hostPath(name), shownName(name));
  file.write(csvHeaderLine(Query1));
  lines.writeInOrder(Query1, Gauge1, [&file](const CsvLines& block) { file.write(block.utf8); });
  file.finish();
  file.commit();
}

}  // namespace qav94::program
