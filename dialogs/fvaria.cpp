#include "dialogs/fvaria.hpp"

#include "design/design.hpp"
#include "dialogs/variable_lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFVARIA::TFVARIA(Program& program) : kit::Form(program.application(), "FVARIA") {
  setUpDialogFrame(*this, ansi("VARIÁVEIS"));
  setClientSize(635, 389);

  setUpLabel(Label4, 16, 12, ansi("SELECIONE AS VARIÁVEIS DESEJADAS: "));
  Label4.setFont({"Times New Roman", 15, true});

  const kit::Font listFont{"Times New Roman", 11};
  setUpLabel(Label1, 16, 56, ansi("Variáveis Disponíveis"));
  ListBox1.setBounds(16, 74, 193, 121);
  ListBox1.setFont(listFont);
  ListBox1.setItems(variableLines());
  setUpButton(Button1, 217, 96, 33, 33, ">");
  setUpButton(Button2, 217, 136, 33, 33, ">>");

  setUpLabel(Label2, 258, 56, ansi("Variáveis  Selecionadas"));
  ListBox2.setBounds(258, 74, 193, 121);
  ListBox2.setFont(listFont);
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
}

}  // namespace qav94::program
