/*
 * Builds the list of variables that the result is sorted by. The available lines in ListBox1 are
 * made anew at each activation from the products in Fprod and the variables in FVARIA, so those
 * choices come first. Picked lines go to ListBox2 through picker_ and stay there between openings,
 * until they are removed or the dialog is cancelled.
 */
#include "dialogs/fordem.hpp"

#include "design/design.hpp"
#include "design/placement.hpp"
#include "kit/application.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFORDEM::TFORDEM(Program& program) : kit::Form(program.application(), "FORDEM"), program_(program) {
  setUpDialogFrame(*this, "ORDEM");
  setBounds(0, 0, 643, 416);

  setUpLabel(Label4, 16, 12, ansi("SELECIONE AS VARIÁVEIS DE ORDENAÇÃO :"));
  Label4.setFont({"Times New Roman", 15, true});

  const kit::Font listFont{"Times New Roman", 11};
  setUpLabel(Label1, 16, 48, ansi("Variáveis Disponíveis"));
  ListBox1.setBounds(16, 66, 225, 225);
  ListBox1.setFont(listFont);
  // Restricts what is displayed to the label columns; the text held by the items is not shortened.
  ListBox1.setShownColumns(request::kLabelColumns);
  setUpButton(Button1, 249, 160, 33, 33, ">");
  setUpLabel(Label2, 290, 48, ansi("Variáveis Selecionadas"));
  ListBox2.setBounds(290, 66, 239, 225);
  ListBox2.setFont(listFont);
  ListBox2.setShownColumns(request::kLabelColumns);
  setUpButton(Button3, 537, 160, 41, 33, ">");
  setUpButton(Button4, 537, 200, 41, 33, ">>");

  RadioGroup1.setBounds(16, 300, 185, 81);
  RadioGroup1.setCaption(ansi("CLASSIFICAÇÃO"));
  RadioGroup1.setItems({"ASCENDENTE", "DESCENDENTE"});
  RadioGroup1.setItemIndex(0);

  const kit::Font abbreviationFont{"Times New Roman", 12};
  setUpLabel(Label5, 216, 304, "QT - Quantidade");
  setUpLabel(Label6, 216, 322, ansi("AP - Área plantada"));
  setUpLabel(Label7, 216, 340, ansi("AC - Área Colhida"));
  setUpLabel(Label8, 216, 358, ansi("PR - Preço"));
  for (kit::Label* label : {&Label5, &Label6, &Label7, &Label8}) label->setFont(abbreviationFont);
  const kit::Font legendFont{"Times New Roman", 13};
  setUpLabel(Label3, 384, 304, ansi("(1) - Cultura Temporária"));
  setUpLabel(Label9, 384, 322, ansi("(2) - Cultura Permanente"));
  for (kit::Label* label : {&Label3, &Label9}) label->setFont(legendFont);

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3, kit::Font{"Times New Roman", 11});
  setUpLogo(Image1, 537, 250, 89, 61);

  ListBox1.onDblClick = [this] { Button1Click(); };
  Button1.onClick = [this] { Button1Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  BitBtn3.onClick = [this] { Button2Click(); };
}

void TFORDEM::FormActivate() {
  ListBox1.clear();
  ListBox1.setItemIndex(0);
  placeAsDialog(*this);
  program_.fundo2.enableQueryAndSummary();
  // The direction returns to ascending when no sort lines are left; otherwise the user's earlier
  // choice is kept along with the lines.
  if (ListBox2.count() == 0) RadioGroup1.setItemIndex(0);
  const std::vector<std::string>& products = program_.Fprod.ListBox2.items();
  // Without a product the list of available variables stays empty, though the dialog has already
  // been placed and the toolbar buttons enabled.
  if (products.empty()) {
    application().messageBox("Escolha primeiro um produto");
    return;
  }
  const std::vector<std::string>& variables =
      request::variablesInEffect(program_.FVARIA.ListBox2.items(), program_.FVARIA.ListBox1.items());
  // Variables that are not measures are listed once, as they stand. Measures are held back here,
  // since productVariableLines, called next, works from the variables together with the products.
  for (const std::string& variable : variables) {
    if (!request::isMeasureVariable(variable)) ListBox1.add(variable);
  }
  for (std::string& line : request::productVariableLines(variables, products)) ListBox1.add(std::move(line));
}

// ListBox2 is not cleared on activation, so lines picked in earlier openings count towards the
// limit and are also seen as duplicates.
void TFORDEM::Button1Click() {
  // Right after an opening nothing is highlighted: nothing is added.
  const AddCheck withinLimit = [this](const std::string&) {
    // The 21st line is accepted, the 22nd refused.
    if (ListBox2.count() <= 20) return true;
    application().messageBox(ansi("Execedeu seu limite de variáveis de ordenação"));
    return false;
  };
  picker_.addHighlighted({.duplicateMessage = ansi("Variável já selecionada"), .after = withinLimit});
}

// ListBox1 doesn't change, so a removed line can be picked again.
void TFORDEM::Button3Click() { picker_.removeHighlighted(ansi("Selecione o item para exclusão")); }

void TFORDEM::Button4Click() { ListBox2.clear(); }

// Nothing is copied on OK: ListBox2 and RadioGroup1 themselves hold the chosen order.
void TFORDEM::BitBtn1Click() { Close(); }

// Cancelling discards the whole order, including lines accepted in an earlier opening, and empties
// ListBox5 of FROTEIRO as well. With ListBox2 empty, the next FormActivate also sets the direction
// back to ascending.
void TFORDEM::BitBtn2Click() {
  program_.FROTEIRO.ListBox5.clear();
  ListBox2.clear();
  Close();
}

void TFORDEM::Button2Click() { application().helpJump("ORDEM"); }

}  // namespace qav94::program
