/*
 * Builds query criteria in three stages (variable, operator, value) and collects up to four of
 * them. EtapaCriterio holds the current stage: enterStage shows its picker, and Button2Click
 * copies the choice into the expression row and enables the button of the next stage.
 * Button11Click then adds the finished criterion to two lists kept in step, ListBox1 with the line
 * shown and ListBox4, hidden, with the fragment for the request. Any change to one list must be
 * made to the other at the same index.
 */
#include "dialogs/fcriterio.hpp"

#include <string>
#include <vector>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "kit/application.hpp"
#include "request/criterion_lines.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

namespace {

constexpr int kMaxCriteria = 4;

// Empty when nothing is highlighted, which describeVariable turns into an empty description and
// unit.
std::string highlighted(const kit::ListBox& list) {
  return list.itemIndex() < 0 ? std::string() : list.item(list.itemIndex());
}

void pointAt(kit::Image& pointer, int left, int top) {
  pointer.setLeft(left);
  pointer.setTop(top);
  pointer.show();
}

}  // namespace

TFCRITERIO::TFCRITERIO(Program& program) : kit::Form(program.application(), "FCRITERIO"), program_(program) {
  setUpDialogFrame(*this, ansi("CRITÉRIOS"));
  setBounds(0, 0, 643, 416);
  setFont({"Times New Roman", 13, true});

  setUpLabel(Label1, 16, 10, ansi("CONSTRUÇÃO DOS CRITÉRIOS"));
  Label1.setFont({"Times New Roman", 15, true});

  // The stage buttons, with the left pointer beside the next one.
  Image3.setBounds(8, 80, 33, 25);
  Image3.setPicture("arrow-right");
  Image3.hide();
  setUpButton(Button8, 44, 80, 169, 30, ansi("Variáveis"));
  setUpButton(Button3, 44, 116, 169, 30, ansi("Op.  de  comparação"));
  setUpButton(Button4, 44, 150, 169, 30, "Valor");
  Button4.setHint("escolha por valor");
  Button4.setShowHint(true);
  // The stages open in order: Button2Click enables these buttons as the parts of the expression
  // are copied.
  for (kit::Button* stage : {&Button8, &Button3, &Button4}) stage->setEnabled(false);

  Image2.setBounds(272, 8, 25, 33);
  Image2.setPicture("arrow-down");
  setUpLabel(Label7, 232, 44, ansi("Escolha uma Variável"));

  // The three pickers share the place at 232, 62; enterStage keeps just one of them visible.
  ListBox2.setBounds(232, 62, 297, 97);
  ListBox2.setFont({"Times New Roman", 11});
  ListBox5.setBounds(232, 62, 97, 97);
  ListBox5.setFont({"Times New Roman", 13});
  // The order matters: operatorDescription names an operator by its index in this list.
  ListBox5.setItems({"=", ">", "<", ">=", "<=", "<>"});
  ListBox5.hide();
  MaskEdit1.setBounds(232, 62, 153, 24);
  MaskEdit1.hide();
  setUpButton(Button2, 232, 164, 169, 26, ansi("Copia em Variável"));

  setUpLabel(Label5, 16, 194, ansi("Descrição da Variável"));
  Edit3.setBounds(16, 210, 297, 22);
  Edit3.setFont({"Arial", 11});
  setUpLabel(Label10, 320, 194, ansi("Unidade de Medida da Variável"));
  // The unit box in the description's font, wide enough for the longest unit.
  Edit6.setBounds(320, 210, 225, 22);
  Edit6.setFont({"Arial", 11});

  // The expression row.
  setUpLabel(Label6, 16, 238, ansi("Variável"));
  Edit1.setBounds(16, 254, 257, 22);
  setUpLabel(Label8, 280, 238, "Op. de comp.");
  // The operator has two characters at most; the value box shows all fifteen digits.
  Edit4.setBounds(280, 254, 75, 22);
  setUpLabel(Label3, 362, 238, "Valor");
  Edit2.setBounds(362, 254, 119, 22);
  for (kit::Edit* part : {&Edit1, &Edit4, &Edit2}) part->setReadOnly(true);
  // The description, unit and expression boxes only show what the stages chose: Tab passes
  // them by, from the copy button straight on to "Confirma".
  for (kit::Edit* shown : {&Edit3, &Edit6, &Edit1, &Edit4, &Edit2}) shown->setTabStop(false);
  setUpLabel(Label2, 488, 238, ansi("Op. Lógico"));
  setUpLabel(Label9, 488, 256, "AND");
  Label2.hide();
  Label9.hide();
  setUpButton(Button11, 553, 216, 73, 30, "Confirma");
  Button11.setEnabled(false);

  setUpLabel(Label4, 16, 282, ansi("Critérios Adotados"));
  ListBox1.setBounds(16, 300, 561, 85);
  ListBox1.setFont({"Courier New", 11});
  setUpButton(Button5, 585, 304, 41, 33, ">");
  setUpButton(Button6, 585, 344, 41, 33, ">>");

  Edit5.setBounds(400, 164, 81, 22);
  Edit5.hide();
  // Hidden twin of ListBox1: the same criteria at the same indexes, as fragments for the request.
  ListBox4.setBounds(400, 300, 177, 40);
  ListBox4.hide();

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3, kit::Font{"Times New Roman", 11});
  setUpLogo(Image1, 440, 8, 73, 49);

  Button8.onClick = [this] { Button8Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  ListBox2.onClick = [this] { ListBox2Click(); };
  ListBox5.onClick = [this] { ListBox5Click(); };
  Button2.onClick = [this] { Button2Click(); };
  ListBox2.onDblClick = [this] { Button2Click(); };
  ListBox5.onDblClick = [this] { Button2Click(); };
  MaskEdit1.onDblClick = [this] { Button2Click(); };
  // Enter in a stage's picker copies its choice, as a double click does; the default button
  // would close the dialog and drop the criterion being built.
  setEnterButton(ListBox2, Button2);
  setEnterButton(ListBox5, Button2);
  setEnterButton(MaskEdit1, Button2);
  Button11.onClick = [this] { Button11Click(); };
  Button5.onClick = [this] { Button5Click(); };
  Button6.onClick = [this] { Button6Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  BitBtn3.onClick = [this] { BitBtn3Click(); };
}

// Starts a new expression and refills the variable list from what Fprod and FVARIA hold now, so
// choices changed there show up here. ListBox1 and ListBox4 are left alone: criteria adopted
// earlier are still there when the dialog comes back.
void TFCRITERIO::FormActivate() {
  ListBox2.clear();
  Button2.setEnabled(true);
  Button2.show();
  Button2.setFocus();
  resetExpression();
  enterStage(Stage::Variable);
  placeAsDialog(*this);
  showLogicalOperator();

  const std::vector<std::string>& products = program_.Fprod.ListBox2.items();
  if (products.empty()) {
    // The dialog stays open with an empty variable list, and Button2Click then copies nothing.
    application().messageBox("Escolha primeiro um produto");
  } else {
    const std::vector<std::string>& variables =
        request::variablesInEffect(program_.FVARIA.ListBox2.items(), program_.FVARIA.ListBox1.items());
    for (std::string& line : request::productVariableLines(variables, products)) ListBox2.add(std::move(line));
  }
  ListBox2.setItemIndex(0);
  // enterStage described the list while it was still empty, so the description is filled again now
  // that the lines are in.
  ListBox2Click();
}

void TFCRITERIO::Button8Click() { enterStage(Stage::Variable); }
void TFCRITERIO::Button3Click() { enterStage(Stage::Operator); }
void TFCRITERIO::Button4Click() { enterStage(Stage::Value); }

void TFCRITERIO::ListBox2Click() {
  const VariableDescription description = describeVariable(highlighted(ListBox2));
  Edit3.setText(description.text);
  Edit6.setText(description.unit);
}

void TFCRITERIO::ListBox5Click() { Edit3.setText(operatorDescription(ListBox5.itemIndex())); }

// Copies the picker's choice for the current stage. The stage itself does not move on: the pointer
// shows the next button and the user clicks it. Copying a part again replaces that part only, and
// the others keep what they had.
void TFCRITERIO::Button2Click() {
  switch (EtapaCriterio) {
    case Stage::Variable:
      // An empty picker (no product in effect) has nothing to copy.
      if (ListBox2.itemIndex() < 0) return;
      Edit1.setText(ListBox2.item(ListBox2.itemIndex()));
      Edit5.setText(request::columnName(Edit1.text()));
      // Level with Button3, whose top is 116; the operator case moves the pointer down to Button4
      // in the same way.
      pointAt(Image3, Image3.left(), 116);
      Image2.hide();
      Button8.setEnabled(true);
      Button3.setEnabled(true);
      break;
    case Stage::Operator:
      if (ListBox5.itemIndex() < 0) return;
      Edit4.setText(ListBox5.item(ListBox5.itemIndex()));
      pointAt(Image3, Image3.left(), 152);
      Image2.hide();
      Button4.setEnabled(true);
      break;
    case Stage::Value:
      // Tested before isOneNumber, which also refuses a blank text, so that an empty field gets
      // its own message.
      if (MaskEdit1.digits().empty()) {
        application().messageBox("Digite um valor");
        return;
      }
      if (!isOneNumber(MaskEdit1.text())) {
        application().messageBox(ansi("Digite o valor sem espaços entre os dígitos"));
        return;
      }
      // The text goes over with its outer blanks; only blanks between digits were refused above.
      Edit2.setText(MaskEdit1.text());
      // The arrow is 33 high, so from 180 it ends at 213, just above "Confirma" at 216.
      pointAt(Image2, 550, 180);
      Image3.hide();
      Button11.setEnabled(true);
      break;
  }
}

// Adopts the expression as a new criterion and clears the row for the next one. "Confirma" is
// enabled only after a value was copied, and the value stage opens only after the other two, so
// all three parts are filled by then.
void TFCRITERIO::Button11Click() {
  const int adopted = ListBox1.count();
  // The expression stays in its boxes, so the user can delete a criterion and confirm again.
  if (adopted == kMaxCriteria) {
    application().messageBox(ansi("Para escolher novo critério, apague um já selecionado"));
    return;
  }
  // The count before adding is the new criterion's index, and both lines are made from it; the
  // first criterion has position 0 and, unlike later ones, no "AND" before it.
  const auto position = static_cast<std::size_t>(adopted);
  ListBox1.add(request::criterionDisplayLine(position, Edit1.text(), Edit4.text(), Edit2.text()));
  ListBox4.add(request::criterionFragment(position, Edit1.text(), Edit4.text(), Edit2.text()));
  // adopted is still the count before the add: 3 here means the fourth and last criterion has just
  // gone in.
  if (adopted == kMaxCriteria - 1) {
    application().messageBox(ansi("Esta foi a última seleção de critério possivel"));
  }
  showLogicalOperator();

  resetExpression();
  MaskEdit1.clear();
  // Must come before enterStage, which describes the line highlighted at that moment.
  ListBox2.setItemIndex(0);
  enterStage(Stage::Variable);
  Button2.setFocus();
}

// Removes the highlighted criterion from both lists. If it was the first, the one that moves up
// loses its leading "AND", because nothing stands before it any more.
void TFCRITERIO::Button5Click() {
  if (ListBox1.count() == 0) {
    application().messageBox(ansi("Não houve seleção de critério"));
    return;
  }
  const int removed = ListBox1.itemIndex();
  if (removed < 0) {
    application().messageBox(ansi("Selecione o item para exclusão"));
    return;
  }
  ListBox1.deleteAt(removed);
  ListBox4.deleteAt(removed);
  // The highlight goes to the line above: removing index 2 selects 1. Removing index 0 gives -1,
  // no selection, which the block below puts right if a line is left.
  ListBox1.setItemIndex(removed - 1);
  if (removed == 0 && ListBox1.count() > 0) {
    // The new first criterion keeps the blank after its "AND".
    for (kit::ListBox* list : {&ListBox1, &ListBox4}) {
      // Cuts the three letters of "AND" from the shown line and from the fragment alike, so "AND
      // X" becomes " X" in both.
      const std::string first = list->item(0).substr(3);
      list->deleteAt(0);
      list->insert(0, first);
    }
    // Set after the loop, because the first line was deleted and inserted again there.
    ListBox1.setItemIndex(0);
  }
  showLogicalOperator();
}

// Drops every adopted criterion without asking and goes back to an empty expression at the
// variable stage.
void TFCRITERIO::Button6Click() {
  ListBox1.clear();
  ListBox4.clear();
  showLogicalOperator();
  resetExpression();
  Edit5.clear();
  MaskEdit1.clear();
  enterStage(Stage::Variable);
  Button2.setFocus();
}

// Leaves the adopted criteria in the lists for later use; closing this way works with none adopted
// too.
void TFCRITERIO::BitBtn1Click() {
  program_.fundo2.enableQueryAndSummary();
  Close();
}

// Gives up all criteria, including those adopted when the dialog was open before, and empties
// ListBox3 of FROTEIRO with them.
void TFCRITERIO::BitBtn2Click() {
  program_.FROTEIRO.ListBox3.clear();
  ListBox1.clear();
  ListBox4.clear();
  Edit2.clear();
  Close();
}

void TFCRITERIO::BitBtn3Click() { application().helpJump("CRITERIO"); }

// Disabling the buttons together with clearing the boxes keeps "Confirma" out of reach until all
// three parts are copied anew.
void TFCRITERIO::resetExpression() {
  for (kit::Button* button : {&Button8, &Button3, &Button4, &Button11}) button->setEnabled(false);
  Edit1.clear();
  Edit2.clear();
  Edit4.clear();
}

// The "AND" labels tell that the next criterion will be joined to an earlier one, so this must run
// after each change to the count of ListBox1.
void TFCRITERIO::showLogicalOperator() {
  const bool adopted = ListBox1.count() > 0;
  Label2.setVisible(adopted);
  Label9.setVisible(adopted);
}

// Switches the picker, captions and description to a stage. Edit3 is shared by all three stages,
// so each case has to fill it again or the text of the stage before would stay. The expression row
// is not touched, which lets the user go back and change one part.
void TFCRITERIO::enterStage(Stage stage) {
  EtapaCriterio = stage;
  const StageTexts& texts = stageTexts(stage);
  ListBox2.setVisible(stage == Stage::Variable);
  ListBox5.setVisible(stage == Stage::Operator);
  MaskEdit1.setVisible(stage == Stage::Value);
  Label7.setCaption(texts.instruction);
  Button2.setCaption(texts.copyCaption);
  Label5.setCaption(texts.descriptionCaption);
  Label10.setVisible(stage == Stage::Variable);
  Edit6.setVisible(stage == Stage::Variable);
  switch (stage) {
    case Stage::Variable:
      Label10.setCaption(ansi("Unidade de Medida da Variável"));
      ListBox2Click();
      break;
    case Stage::Operator:
      // Coming back to this stage highlights "=" again, whatever operator was copied before.
      ListBox5.setItemIndex(0);
      ListBox5Click();
      break;
    case Stage::Value:
      Edit3.setText(valueDescription());
      // The field was made visible above, before it is given the focus.
      MaskEdit1.setFocus();
      break;
  }
  // Only one pointer shows at a time: here the down arrow over the picker, and after a copy the
  // one that leads to the next step.
  Image3.hide();
  pointAt(Image2, 272, 8);
}

}  // namespace qav94::program
