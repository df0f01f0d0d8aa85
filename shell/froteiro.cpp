/*
 * Shows a request in words, in five captioned lists and a classification box, with two hidden
 * lists beside them. The content comes from outside: the toolbar's summary handler fills the form
 * and then opens it modally. The class itself does the layout, adjusts the result button and the
 * classification on activation, and closes.
 */
#include "shell/froteiro.hpp"

#include "design/design.hpp"
#include "design/placement.hpp"
#include "kit/application.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFROTEIRO::TFROTEIRO(Program& program) : kit::Form(program.application(), "FROTEIRO"), program_(program) {
  setUpDialogFrame(*this, "ROTEIRO");
  setBounds(0, 0, 648, 488);

  Label4.setBounds(16, 10, 400, 20);
  Label4.setFont({"Times New Roman", 15, true});
  Label4.setCaption(ansi("ROTEIRO DE SUA SOLICITAÇÀO"));

  const kit::Font fixedPitch{"Courier New", 11};
  // One row per visible list and the label that heads it. The references bind to the form's own
  // members, so the loop below sets up the real controls, not copies.
  struct Part {
    kit::Label& label;
    const char* caption;  // UTF-8 source text
    kit::ListBox& list;
    int left, top, width, height;
  };
  for (const Part& part : {Part{Label1, "Item Geográfico", ListBox1, 16, 56, 257, 105},
                           Part{Label8, "Produtos", ListBox4, 16, 192, 257, 89},
                           Part{Label2, "Variáveis", ListBox2, 312, 56, 309, 61},
                           Part{Label3, "Critérios", ListBox3, 312, 148, 305, 65},
                           Part{Label5, "Ordem", ListBox5, 312, 244, 305, 53}}) {
    // The label goes 18 pixels above its list: a list at 56 has its label at 38.
    setUpLabel(part.label, part.left, part.top - 18, ansi(part.caption));
    part.list.setBounds(part.left, part.top, part.width, part.height);
    part.list.setFont(fixedPitch);
    part.list.setHorizontalScroll(true);  // each line whole: a criterion cut at "> 100(" reads as 100
  }
  // The variables and the ordering in words, without the column names after them.
  ListBox2.setShownColumns(request::kLabelColumns);
  ListBox5.setShownColumns(request::kLabelColumns);

  setUpLabel(Label9, 16, 292, ansi("(1) - Cultura Temporária"));
  setUpLabel(Label10, 16, 310, ansi("(2) - Cultura Permanente"));
  setUpLabel(Label6, 312, 312, ansi("Classificação"));
  Edit1.setBounds(420, 308, 121, 24);

  // These two hold data and are not part of the screen; the toolbar's clear button empties them
  // along with the visible lists.
  for (kit::ListBox* hidden : {&ListBox6, &ListBox7}) {
    hidden->setBounds(16, 340, 257, 40);
    hidden->hide();
  }

  setUpBitBtn(BitBtn1, 220, 404, kit::BitBtnKind::Ok, "OK");
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  setUpBitBtn(BitBtn2, 331, 404, kit::BitBtnKind::Help, "AJUDA");
  BitBtn2.onClick = [this] { BitBtn2Click(); };
}

void TFROTEIRO::FormActivate() {
  placeAsDialog(*this);
  // Opening the summary makes the result button available; that button's handler still checks for
  // a geographic item and a product.
  program_.fundo2.SpeedButton4.setEnabled(true);
  // A classification belongs to an ordering, so with no ordering chosen a text left from an
  // earlier request is removed; otherwise it is kept.
  if (program_.FORDEM.ListBox2.count() == 0) Edit1.clear();
}

void TFROTEIRO::BitBtn1Click() { Close(); }

void TFROTEIRO::BitBtn2Click() { application().helpJump("ROTEIRO"); }

}  // namespace qav94::program
