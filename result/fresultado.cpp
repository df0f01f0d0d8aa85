/*
 * Lays out the result window and keeps it in step with the rest of the program. Each activation
 * closes Form2 and writes the heading rows anew from the two column lists of FROTEIRO; OK empties
 * the grid and enables the toolbar buttons again. Some controls share a place on the window, so
 * the constructor and each activation call hideSaveStatus to clear the save's controls away.
 */
#include "result/fresultado.hpp"

#include <array>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "request/catalogue.hpp"
#include "result/column_headings.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

namespace {
// A column of no known kind keeps this width.
constexpr int kDefaultColumnWidth = 105;
// Saved widths in characters: UF, COD_ITEM, NOME_ITEM, then every measure column.
constexpr std::uint8_t kStateWidth = 2;
// With the 2 above, these widths match the field lengths in survey::tableFields: C2, N6, C35 and
// N15.
constexpr std::uint8_t kCodeWidth = 6;
constexpr std::uint8_t kNameWidth = 35;
constexpr std::uint8_t kMeasureFieldCharacters = 15;
}  // namespace

TFRESULTADO::TFRESULTADO(Program& program) : kit::Form(program.application(), "FRESULTADO"), program_(program) {
  setUpDialogFrame(*this, "RESULTADO");
  setBounds(0, 0, 643, 416);
  setFont({"System", 13});

  setUpLabel(Label4, 8, 12, "RESULTADO DA CONSULTA:");
  Label4.setFont({"System", 13, true});
  setUpLabel(Label5, 190, 12, "");

  const kit::Font buttonFont{"Times New Roman", 11};
  // Narrower than the dialogs' buttons, so a five-digit count beside the heading stays clear.
  setUpBitBtn(BitBtn5, 379, 2, kit::BitBtnKind::Custom, ansi("GRÁFICO"));
  BitBtn5.setGlyph("chart");
  BitBtn5.onClick = [this] { BitBtn5Click(); };
  setUpBitBtn(BitBtn1, 463, 2, kit::BitBtnKind::Ok, "OK");
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  setUpBitBtn(BitBtn2, 547, 2, kit::BitBtnKind::Help, "AJUDA");
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  // At 80 pixels the buttons end at 459, 543 and 627, which leaves gaps of 4 between them and sets
  // the last flush with the grid's right edge, 8 + 619.
  for (kit::BitBtn* button : {&BitBtn5, &BitBtn1, &BitBtn2}) button->setWidth(80);

  StringGrid1.setBounds(8, 40, 619, 241);
  StringGrid1.setFont({"MS Serif", 9});
  StringGrid1.setDefaultRowHeight(24);
  StringGrid1.setDefaultColWidth(kDefaultColumnWidth);
  StringGrid1.setOptions({.rangeSelect = true, .editing = false});
  // Heading and unit rows, state, code and name columns stay in view.
  StringGrid1.setFixedRows(2);
  StringGrid1.setFixedCols(3);

  const kit::Font legendFont{"Times New Roman", 13};
  setUpLabel(Label9, 8, 288, ansi("(1) - Cultura Temporária"));
  setUpLabel(Label10, 8, 306, ansi("(2) - Cultura Permanente"));
  for (kit::Label* label : {&Label9, &Label10}) label->setFont(legendFont);
  setUpLabel(Label8, 232, 288, ansi("Abreviações:"));
  Label8.setFont({"Times New Roman", 12, true});
  setUpLabel(Label11, 232, 306, ansi("AP- Área Plantada"));
  setUpLabel(Label12, 232, 322, ansi("AC- Área Colhida"));
  setUpLabel(Label13, 408, 306, "QT- Quantidade");
  setUpLabel(Label14, 408, 322, ansi("PR- Preço"));

  setUpBitBtn(BitBtn3, 8, 352, kit::BitBtnKind::Custom, "IMPRIMIR");
  BitBtn3.setGlyph("print");
  BitBtn3.onClick = [this] { BitBtn3Click(); };
  setUpBitBtn(BitBtn4, 537, 352, kit::BitBtnKind::Custom, "GRAVAR");
  BitBtn4.setGlyph("save");
  BitBtn4.onClick = [this] { BitBtn4Click(); };
  for (kit::BitBtn* button : {&BitBtn5, &BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4}) button->setFont(buttonFont);
  // From the grid, Tab goes first to what acts on its range.
  setFocusOrder({&StringGrid1, &BitBtn5, &BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4});

  const kit::Font statusFont{"System", 13, true, kit::Color::navy};
  // Label2, Label3 and Gauge1 lie on the same strip, with tops at 342, 340 and 344, so a caption
  // in Label2 and the save status would overlap if shown together.
  Label2.setBounds(105, 342, 425, 16);
  Label2.setAutoSize(false);
  Label2.setAlignment(kit::Alignment::Center);
  Label2.setFont(statusFont);
  Label3.setBounds(105, 340, 425, 18);
  Label3.setAutoSize(false);
  Label3.setAlignment(kit::Alignment::Center);
  Label3.setFont({"Times New Roman", 15, true, kit::Color::navy});
  Gauge1.setBounds(161, 344, 313, 14);
  Gauge1.setForeColor(kit::Color::teal);
  Panel1.setBounds(105, 362, 209, 22);
  Panel2.setBounds(321, 362, 209, 22);
  for (kit::Panel* notice : {&Panel1, &Panel2}) notice->setFont(statusFont);
  // Edit1 starts at the same point as Label9 and would cover the legend if it stayed visible.
  Edit1.setBounds(8, 288, 121, 24);
  hideSaveStatus();
}

void TFRESULTADO::hideSaveStatus() {
  // Label2 isn't in this list; FormDeactivate clears its caption instead.
  const std::array<kit::Control*, 5> saveStatus{&Label3, &Gauge1, &Panel1, &Panel2, &Edit1};
  for (kit::Control* control : saveStatus) control->hide();
}

void TFRESULTADO::FormCreate() {
  program_.IndiceCatalogo.fill(request::kNoCatalogueIndex);
  // The fill has to come before the next three lines, which replace entries 0 to 2 with the widths
  // of the identification columns; the entries from 3 on keep 15.
  program_.TamanhoCatalogo.fill(kMeasureFieldCharacters);
  program_.TamanhoCatalogo[0] = kStateWidth;
  program_.TamanhoCatalogo[1] = kCodeWidth;
  program_.TamanhoCatalogo[2] = kNameWidth;
}

void TFRESULTADO::FormActivate() {
  program_.Form2.Close();
  hideSaveStatus();
  placeAsDialog(*this);
  program_.fundo2.enableQueryAndSummary();
  writeHeadingRows();
}

void TFRESULTADO::writeHeadingRows() {
  const kit::ListBox& names = program_.FROTEIRO.ListBox6;
  const kit::ListBox& headings = program_.FROTEIRO.ListBox7;
  // Item j of both lists describes grid column j, so names needs at least as many items as
  // headings. A heading line beginning "QT" with the name QT402 gives width 130 and the unit MIL
  // CACHOS.
  for (int j = 0; j < headings.count(); ++j) {
    const std::optional<ColumnHeading> column = columnHeading(headings.item(j), names.item(j));
    // A line of no known kind leaves the column's width and its two heading cells as they were.
    if (!column) continue;
    StringGrid1.setColWidth(j, column->width);
    StringGrid1.setCell(j, 0, column->heading);
    StringGrid1.setCell(j, 1, column->unit);
  }
}

void TFRESULTADO::FormDeactivate() { Label2.setCaption(""); }

void TFRESULTADO::BitBtn1Click() {
  // With both counts at 0 the grid has no cells left, so the counts must be set again before
  // another result is shown.
  StringGrid1.setRowCount(0);
  StringGrid1.setColCount(0);
  Tfundo2& toolbar = program_.fundo2;
  // Enables all seven buttons, where FormActivate calls only enableQueryAndSummary.
  for (kit::SpeedButton* button :
       {&toolbar.SpeedButton1, &toolbar.SpeedButton2, &toolbar.SpeedButton3, &toolbar.SpeedButton4,
        &toolbar.SpeedButton5, &toolbar.SpeedButton6, &toolbar.SpeedButton7}) {
    button->setEnabled(true);
  }
  Close();
}

void TFRESULTADO::BitBtn2Click() { application().helpJump("RESULTADO"); }

}  // namespace qav94::program
