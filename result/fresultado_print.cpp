// TFRESULTADO::BitBtn3Click, "IMPRIMIR", and Cabecalho: the result as a paged report on the
// default printer, one block of label and value lines per record.

#include <filesystem>
#include <vector>

#include "kit/application.hpp"
#include "result/fresultado.hpp"
#include "result/report_lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::program {

using text::ansi;

namespace {
constexpr int kTitlePoints = 16;
constexpr int kBodyPoints = 9;
// A page number is written at seven eighths of the page width.
constexpr std::int64_t kPageNumberEighths = 7;

// What a result column prints as: its kind, label and name.
struct ReportColumn {
  request::ColumnKind kind;
  std::string label;
  std::string name;
};
}  // namespace

void TFRESULTADO::setOutputButtonsEnabled(bool enabled) {
  for (kit::BitBtn* button : {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5}) button->setEnabled(enabled);
}

void TFRESULTADO::Cabecalho() {
  kit::Printer& printer = application().platform().printer();
  ++NumPagina;
  PosicaoY = 0;
  printer.setFontBold(true);
  printer.setFontSize(kTitlePoints);
  const std::string title = "SAFRALIS - 1994";
  printer.textOut(printer.pageWidth() / 2 - printer.textWidth(title) / 2, 0, title);
  printer.setFontSize(kBodyPoints);
  AlturaLinha = printer.textHeight("x");
  PosicaoY += AlturaLinha;
  printer.textOut(printer.pageWidth() / 8 * kPageNumberEighths, PosicaoY, "PAG. " + std::to_string(NumPagina));
  printer.setFontBold(false);
  PosicaoY += AlturaLinha;
}

void TFRESULTADO::BitBtn3Click() {
  Label3.hide();
  Label2.show();
  for (kit::Control* control : {static_cast<kit::Control*>(&Gauge1), static_cast<kit::Control*>(&Edit1),
                                static_cast<kit::Control*>(&Panel1), static_cast<kit::Control*>(&Panel2)}) {
    control->hide();
  }
  Label2.setCaption("Imprimindo, aguarde....");
  setOutputButtonsEnabled(false);
  kit::Platform& platform = application().platform();
  setCursor(kit::Cursor::HourGlass);
  // The status and the hourglass are on screen before the long print starts.
  platform.repaintNow(Label2);
  kit::Printer& printer = platform.printer();
  try {
    printReport(printer);
  } catch (...) {
    // The document is discarded and the window usable again; the error box says why.
    printer.abortDoc();
    setCursor(kit::Cursor::Default);
    Label2.setCaption(ansi("Impressão não concluida"));
    setOutputButtonsEnabled(true);
    throw;
  }
  // A report that went to a file names it: by its name alone in the start directory, with its
  // folder where the start directory could not take it.
  setCursor(kit::Cursor::Default);
  const std::string file = printer.documentFile();
  const std::filesystem::path folder = text::hostPath(file).parent_path();
  const bool inStartFolder = folder.lexically_normal() == text::hostPath(program_.DirInicial).lexically_normal();
  const std::string shown = inStartFolder ? file.substr(file.find_last_of("\\/") + 1) : file;
  Label2.setCaption(ansi("Impressão concluida") + (shown.empty() ? "" : "  " + shown));
  setOutputButtonsEnabled(true);
}

void TFRESULTADO::printReport(kit::Printer& printer) {
  const kit::ListBox& headings = program_.FROTEIRO.ListBox7;
  const kit::ListBox& names = program_.FROTEIRO.ListBox6;
  const auto entries =
      request::resultCatalogueIndexes(program_.IndiceCatalogo, static_cast<std::size_t>(headings.count()));
  std::vector<ReportColumn> columns;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const int row = static_cast<int>(j);
    const std::string name = row < names.count() ? names.item(row) : std::string();
    const request::ColumnKind kind = request::columnKind(entries[j]);
    columns.push_back({kind, reportLabel(kind, headings.item(row), name), name});
  }
  const std::int64_t products = program_.FROTEIRO.ListBox4.count();
  const char separator = application().platform().thousandsSeparator();

  PosicaoY = 0;
  printer.beginDoc(program_.DirInicial);
  printer.setFontName("courier new");
  NumPagina = 0;
  Cabecalho();
  AlturaLinha = printer.textHeight("x");
  const std::int64_t valueX = printer.pageWidth() / 2;
  const auto nextPage = [&] {
    PosicaoY = 0;
    printer.newPage();
    Cabecalho();
  };

  Query1.first();
  while (!Query1.eof()) {
    // A record's block: up to three identification lines, four per product, and its rule.
    if (PosicaoY + (4 * products + 4) * AlturaLinha > printer.pageHeight()) nextPage();
    printer.textOut(0, PosicaoY, reportRule());
    PosicaoY += AlturaLinha;
    for (std::size_t j = 0; j < columns.size(); ++j) {
      if (PosicaoY + AlturaLinha > printer.pageHeight()) nextPage();
      const ReportColumn& column = columns[j];
      printer.setFontBold(column.kind != request::ColumnKind::Measure);
      printer.textOut(0, PosicaoY, column.label);
      printer.textOut(valueX, PosicaoY, reportValue(column.kind, column.name, Query1.fieldText(j), separator));
      PosicaoY += AlturaLinha;
    }
    Query1.next();
  }

  const std::vector<std::string> closing = reportClosingLines();
  // Room for every closing line, so none runs off the page; that page has no header.
  if (PosicaoY + static_cast<std::int64_t>(closing.size()) * AlturaLinha > printer.pageHeight()) {
    PosicaoY = 0;
    printer.newPage();
  }
  for (const std::string& text : closing) {
    printer.textOut(0, PosicaoY, text);
    PosicaoY += AlturaLinha;
  }
  printer.endDoc();
}

}  // namespace qav94::program
