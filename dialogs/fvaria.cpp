/*
 * Lets the user choose which variables a request returns and completes that choice on
 * confirmation. ListBox1 (lines) and ListBox3 (descriptions) share their indexes, and a click in
 * either moves the highlight of the other. Additions and removals go through picker_, which reads
 * the highlight of ListBox1 only. Confirming a choice rebuilds it with the identification lines
 * first, and empties the ordering and criteria lists that were based on the earlier one.
 */
#include "dialogs/fvaria.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "dialogs/variable_lines.hpp"
#include "kit/application.hpp"
#include "request/catalogue.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFVARIA::TFVARIA(Program& program) : kit::Form(program.application(), "FVARIA"), program_(program) {
  setUpDialogFrame(*this, ansi("VARIÁVEIS"));
  setClientSize(635, 389);

  setUpLabel(Label4, 16, 12, ansi("SELECIONE AS VARIÁVEIS DESEJADAS: "));
  Label4.setFont({"Times New Roman", 15, true});

  const kit::Font listFont{"Times New Roman", 11};
  setUpLabel(Label1, 16, 56, ansi("Variáveis Disponíveis"));
  ListBox1.setBounds(16, 74, 193, 121);
  ListBox1.setFont(listFont);
  ListBox1.setShownColumns(request::kLabelColumns);
  ListBox1.setItems(variableLines());
  setUpButton(Button1, 217, 96, 33, 33, ">");
  setUpButton(Button2, 217, 136, 33, 33, ">>");

  setUpLabel(Label2, 258, 56, ansi("Variáveis  Selecionadas"));
  ListBox2.setBounds(258, 74, 193, 121);
  ListBox2.setFont(listFont);
  ListBox2.setShownColumns(request::kLabelColumns);
  setUpButton(Button3, 459, 96, 41, 33, ">");
  setUpButton(Button4, 459, 136, 41, 33, ">>");

  setUpLabel(Label3, 16, 212, ansi("Descrição das variáveis"));
  ListBox3.setBounds(16, 230, 435, 121);
  ListBox3.setFont(listFont);
  ListBox3.setItems(variableDescriptions());

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3, kit::Font{"Times New Roman", 11});

  ListBox4.setBounds(258, 230, 193, 50);
  ListBox4.hide();
  setUpLogo(Image1, 537, 262, 89, 89);

  ListBox1.onClick = [this] { ListBox1Click(); };
  ListBox1.onDblClick = [this] { Button1Click(); };
  ListBox3.onClick = [this] { ListBox3Click(); };
  ListBox3.onDblClick = [this] { Button1Click(); };
  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  BitBtn3.onClick = [this] { BitBtn3Click(); };
}

void TFVARIA::FormActivate() {
  ListBox1.setItemIndex(0);
  ListBox3.setItemIndex(0);
  placeAsDialog(*this);
  // This happens at each activation, before anything is chosen or confirmed.
  program_.fundo2.enableQueryAndSummary();
}

void TFVARIA::ListBox1Click() { ListBox3.setItemIndex(ListBox1.itemIndex()); }

// A double click on a description adds the line highlighted in ListBox1, so this step is what
// makes it add the variable described.
void TFVARIA::ListBox3Click() { ListBox1.setItemIndex(ListBox3.itemIndex()); }

void TFVARIA::Button1Click() { picker_.addHighlighted({.duplicateMessage = ansi("Variável já selecionada")}); }

// The selection is replaced, not extended, so lines chosen earlier cannot appear twice.
void TFVARIA::Button2Click() { ListBox2.setItems(ListBox1.items()); }

void TFVARIA::Button3Click() {
  const std::optional<std::string> removed = picker_.removeHighlighted(ansi("Selecione o item para exclusão"));
  if (!removed) return;
  // Only an identification line can be among the ordering lines as it stands here; the last
  // equal one goes.
  kit::ListBox& ordering = program_.FORDEM.ListBox2;
  const auto& orderingLines = ordering.items();
  const auto last = std::find(orderingLines.rbegin(), orderingLines.rend(), *removed);
  // Turns the reverse iterator into a forward index: with 5 lines and the match at index 3, rend -
  // last is 4, and less 1 gives 3.
  if (last != orderingLines.rend()) ordering.deleteAt(static_cast<int>(orderingLines.rend() - last) - 1);
}

// The ordering list is emptied whole, including lines that do not come from a variable. Both
// highlights return to 0 together so that lines and descriptions stay in step.
void TFVARIA::Button4Click() {
  ListBox2.clear();
  program_.FORDEM.ListBox2.clear();
  ListBox1.setItemIndex(0);
  ListBox3.setItemIndex(0);
}

void TFVARIA::BitBtn1Click() {
  // A new choice of variables invalidates the ordering and criteria built on the old one.
  if (ListBox2.count() > 0) {
    for (kit::ListBox* list : {&program_.FORDEM.ListBox2, &program_.FORDEM.ListBox1, &program_.FCRITERIO.ListBox1,
                               &program_.FCRITERIO.ListBox4, &program_.FCRITERIO.ListBox2}) {
      list->clear();
    }
  }
  ListBox4.clear();
  // The catalogue indexes are reset even when nothing is selected, unlike the ordering and
  // criteria lists above.
  program_.IndiceCatalogo.fill(request::kNoCatalogueIndex);
  if (ListBox2.count() > 0) {
    // The first three lines, the identification ones, go in whether or not they were picked; from
    // the user's choice only the measures are taken. Two measures picked give 5 lines, while a
    // single identification line gives 3 and is then completed to 7. The result is built in
    // ListBox4 because ListBox2 is still being read.
    for (int i = 0; i < 3; ++i) ListBox4.add(ListBox1.item(i));
    for (const std::string& chosen : ListBox2.items()) {
      if (request::isMeasureVariable(chosen)) ListBox4.add(chosen);
    }
    // Identification lines alone are no request: all four measures complete them.
    if (ListBox4.count() == 3) {
      for (const std::string& available : ListBox1.items()) {
        if (request::isMeasureVariable(available)) ListBox4.add(available);
      }
    }
    ListBox2.setItems(ListBox4.items());
  }
  Close();
}

void TFVARIA::BitBtn2Click() {
  ListBox2.clear();
  Close();
}

void TFVARIA::BitBtn3Click() { application().helpJump("VARIAVEL"); }

}  // namespace qav94::program
