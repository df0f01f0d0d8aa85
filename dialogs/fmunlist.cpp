#include "dialogs/fmunlist.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

Tfmunlist::Tfmunlist(Program& program) : kit::Form(program.application(), "fmunlist") {
  setUpDialogFrame(*this, ansi("Lista de Municípios"));
  setBounds(0, 0, 643, 416);
  setFont({"Times New Roman", 13});

  setUpLabel(Label1, 16, 12, ansi("DIGITE O NOME DO MUNICÍPIO"));
  Edit1.setBounds(16, 30, 225, 24);

  StringGrid1.setBounds(16, 64, 225, 313);
  StringGrid1.setFixedRows(0);
  StringGrid1.setFixedCols(0);
  StringGrid1.setColCount(1);
  StringGrid1.setRowCount(4923);  // replaced by the loader before the window first shows
  StringGrid1.setDefaultColWidth(202);
  StringGrid1.setDefaultRowHeight(14);
  StringGrid1.setScrollBars(kit::ScrollBars::Vertical);
  StringGrid1.setOptions({.rangeSelect = true, .horizontalLines = false, .verticalLines = true});

  const kit::Font systemBold{"System", 13, true};
  setUpButton(Button1, 249, 200, 33, 33, ">");
  setUpLabel(Label2, 290, 46, ansi("Municípios Selecionados"));
  Label2.setFont(systemBold);
  ListBox1.setBounds(290, 64, 239, 313);
  ListBox1.setSorted(true);
  setUpButton(Button3, 537, 200, 41, 33, ">");
  setUpButton(Button4, 537, 240, 41, 33, ">>");
  for (kit::Button* arrow : {&Button1, &Button3, &Button4}) arrow->setFont(systemBold);

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3);
  setUpLogo(Image1, 537, 300, 89, 77);
}

}  // namespace qav94::program
