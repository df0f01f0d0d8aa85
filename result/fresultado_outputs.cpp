// The files "GRAVAR" writes, one writer per form of output, each through the one loop over the
// answer's rows (result/row_blocks.hpp, its blocks made from before the file is opened) into
// files that replace their targets only when whole. Each writer runs on a thread of its own
// (result/saving_output.hpp): what it needs of the forms is read here, before it starts.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "result/csv_lines.hpp"
#include "result/fresultado.hpp"
#include "result/replacing_file.hpp"
#include "result/request_sheet.hpp"
#include "result/result_workbook.hpp"
#include "result/row_blocks.hpp"
#include "result/saved_files.hpp"
#include "result/saving_output.hpp"
#include "shell/program.hpp"
#include "text/path_text.hpp"

namespace qav94::program {

namespace {
// A file to write, as the system opens it and as the messages name it: made before the writing
// starts, whatever happens to the current directory meanwhile.
struct Target {
  explicit Target(const std::string& name) : path(text::hostPath(name)), shown(text::shownPath(path)) {}
  std::filesystem::path path;
  std::string shown;
};
}  // namespace

std::unique_ptr<SavingOutput> TFRESULTADO::beginSavedFiles(const std::string& dataName, const std::string& layoutName) {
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

  return std::make_unique<SavingOutput>(Query1.recordCount(), [this, columns, fields, data = Target(dataName),
                                                               layout = Target(layoutName)](
                                                                  SavingOutput::Writing& output) {
    RowBlocks<std::string> lines(Query1, [this, &columns](std::size_t first, std::size_t last, std::string& text) {
      text.clear();
      Query1.appendFixedWidthLines(first, last, columns, text, kLineEnd);
    });
    ReplacingFile& dataFile = output.file(data.path, data.shown);
    lines.writeInOrder([&dataFile](const std::string& text) { dataFile.write(text); },
                       [&output](std::size_t rows) { output.reached(rows); });
    dataFile.finish();

    // Both complete before either replaces a file: a failure above leaves both old files.
    ReplacingFile& layoutFile = output.file(layout.path, layout.shown);
    layoutFile.write(layoutFileText(fields));
    layoutFile.finish();
  });
}

std::unique_ptr<SavingOutput> TFRESULTADO::beginWorkbook(const std::string& name, const std::string&) {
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

  return std::make_unique<SavingOutput>(Query1.recordCount(), [this, layout, request = requestSheetRows(program_),
                                                               target = Target(name)](SavingOutput::Writing& output) {
    RowBlocks<WorkbookRows> rows(Query1, [this, &layout](std::size_t first, std::size_t last, WorkbookRows& block) {
      makeWorkbookRows(Query1, first, last, layout.columns, block);
    });
    ReplacingFile& file = output.file(target.path, target.shown);
    // The library writes the whole file itself, at its close: into the temporary file that
    // then replaces the target.
    ResultWorkbook workbook(file.temporaryPath(), target.shown, layout, request);
    rows.writeInOrder([&workbook](const WorkbookRows& block) { workbook.writeRows(block); },
                      [&output](std::size_t written) { output.reached(written); });
    // The library's close, about half of the save (it compresses the sheet), needs nothing but
    // its own: a "Não" meanwhile need not wait for it. (The other forms' flush is short: their
    // "Não" finds the folder as it was.)
    output.ownWorkOnly();
    workbook.close();
    file.finish();
  });
}

std::unique_ptr<SavingOutput> TFRESULTADO::beginCsvFile(const std::string& name, const std::string&) {
  return std::make_unique<SavingOutput>(Query1.recordCount(), [this,
                                                               target = Target(name)](SavingOutput::Writing& output) {
    RowBlocks<CsvLines> lines(Query1, [this](std::size_t first, std::size_t last, CsvLines& block) {
      makeCsvLines(Query1, first, last, block);
    });
    ReplacingFile& file = output.file(target.path, target.shown);
    file.write(csvHeaderLine(Query1));
    lines.writeInOrder([&file](const CsvLines& block) { file.write(block.utf8); },
                       [&output](std::size_t rows) { output.reached(rows); });
    file.finish();
  });
}

}  // namespace qav94::program
