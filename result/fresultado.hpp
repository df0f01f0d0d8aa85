#pragma once
// The result window: the answer of one query in a grid under a heading row and a unit row,
// and the ways on from there (save, print, chart, help, "OK").

#include <memory>
#include <string>
#include <vector>

#include "kit/bit_btn.hpp"
#include "kit/edit.hpp"
#include "kit/form.hpp"
#include "kit/gauge.hpp"
#include "kit/label.hpp"
#include "kit/panel.hpp"
#include "kit/printer.hpp"
#include "kit/string_grid.hpp"
#include "request/database.hpp"

namespace qav94::program {

class Program;
class SavingOutput;

class TFRESULTADO : public kit::Form {
 public:
  explicit TFRESULTADO(Program& program);

  kit::Label Label4{*this, "Label4"};
  kit::Label Label5{*this, "Label5"};     // record count
  kit::BitBtn BitBtn5{*this, "BitBtn5"};  // GRÁFICO
  kit::BitBtn BitBtn1{*this, "BitBtn1"};  // OK
  kit::BitBtn BitBtn2{*this, "BitBtn2"};  // AJUDA
  kit::StringGrid StringGrid1{*this, "StringGrid1"};
  kit::Label Label9{*this, "Label9"};
  kit::Label Label10{*this, "Label10"};
  kit::Label Label8{*this, "Label8"};
  kit::Label Label11{*this, "Label11"};
  kit::Label Label12{*this, "Label12"};
  kit::Label Label13{*this, "Label13"};
  kit::Label Label14{*this, "Label14"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};  // IMPRIMIR
  kit::BitBtn BitBtn4{*this, "BitBtn4"};  // GRAVAR
  // Status of printing and saving, sharing the bottom centre.
  kit::Label Label2{*this, "Label2"};
  kit::Label Label3{*this, "Label3"};
  kit::Gauge Gauge1{*this, "Gauge1"};
  kit::Panel Panel1{*this, "Panel1"};
  kit::Panel Panel2{*this, "Panel2"};
  kit::Edit Edit1{*this, "Edit1"};  // the file name chosen for saving; never visible
  // The answer on show; it stays open after the window closes, until the next query.
  request::Query Query1;

  void FormCreate() override;
  void FormActivate() override;
  void FormDeactivate() override;
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // AJUDA
  void BitBtn4Click();  // GRAVAR
  void BitBtn3Click();  // IMPRIMIR
  void BitBtn5Click();  // GRÁFICO
  // Begins the content of a page the printer has just begun: title, page number.
  void Cabecalho();

  // The print's state, shared with Cabecalho: page number, next line's place, line height.
  int NumPagina = 0;
  std::int64_t PosicaoY = 0;
  std::int64_t AlturaLinha = 0;

 private:
  // The status line, gauge and file notices of saving, and the file name it keeps.
  void hideSaveStatus();
  // Rows 0 and 1 and the width of every column the heading list describes.
  void writeHeadingRows();
  // A form the result is saved in, as the save dialog offers it: its filter pair, its extension,
  // the extension of the file written beside it (none: one file only), and its writer.
  struct OutputFormat {
    std::string filter;
    std::string extension;
    std::string companion;
    // Starts writing the file (and the one beside it) from Query1, to be completed or dropped.
    std::unique_ptr<SavingOutput> (TFRESULTADO::*begin)(const std::string& file, const std::string& companion);
  };
  // In the dialog's order; the first is chosen at first.
  static const std::vector<OutputFormat>& outputFormats();
  std::unique_ptr<SavingOutput> beginSavedFiles(const std::string& dataName, const std::string& layoutName);
  std::unique_ptr<SavingOutput> beginWorkbook(const std::string& name, const std::string& unused);
  std::unique_ptr<SavingOutput> beginCsvFile(const std::string& name, const std::string& unused);
  // The whole document: every record from Query1, then the closing lines.
  void printReport(kit::Printer& printer);
  // "OK", "AJUDA", "IMPRIMIR", "GRAVAR" and "GRÁFICO".
  void setOutputButtonsEnabled(bool enabled);
  // "<row name>, <column heading>": how a chart's warning names a cell.
  std::string cellPlace(int column, int row) const;

  Program& program_;
};

}  // namespace qav94::program
