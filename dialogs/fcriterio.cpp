#include "dialogs/fcriterio.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFCRITERIO::TFCRITERIO(Program& program) : kit::Form(program.application(), "FCRITERIO") {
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
  for (kit::Button* stage : {&Button8, &Button3, &Button4}) stage->setEnabled(false);

  Image2.setBounds(272, 8, 25, 33);
  Image2.setPicture("arrow-down");
  setUpLabel(Label7, 232, 44, ansi("Escolha uma Variável"));

  ListBox2.setBounds(232, 62, 297, 97);
  ListBox2.setFont({"Times New Roman", 11});
  ListBox5.setBounds(232, 62, 97, 97);
  ListBox5.setFont({"Times New Roman", 13});
  ListBox5.setItems({"=", ">", "<", ">=", "<=", "<>"});
  ListBox5.hide();
  MaskEdit1.setBounds(232, 62, 153, 24);
  MaskEdit1.hide();
  setUpButton(Button2, 232, 164, 169, 26, ansi("Copia em Variável"));

  setUpLabel(Label5, 16, 194, ansi("Descrição da Variável"));
  Edit3.setBounds(16, 210, 297, 22);
  Edit3.setFont({"Arial", 11});
  setUpLabel(Label10, 320, 194, ansi("Unidade de Medida da Variável"));
  Edit6.setBounds(320, 210, 209, 22);

  // The expression row.
  setUpLabel(Label6, 16, 238, ansi("Variável"));
  Edit1.setBounds(16, 254, 257, 22);
  setUpLabel(Label8, 280, 238, "Op. de comp.");
  Edit4.setBounds(280, 254, 89, 22);
  setUpLabel(Label3, 376, 238, "Valor");
  Edit2.setBounds(376, 254, 105, 22);
  for (kit::Edit* part : {&Edit1, &Edit4, &Edit2}) part->setReadOnly(true);
  setUpLabel(Label2, 488, 238, ansi("Op. Lógico"));
  setUpLabel(Label9, 488, 256, "AND");
  Label2.hide();
  Label9.hide();
  setUpButton(Button11, 545, 216, 81, 30, "Confirma");
  Button11.setEnabled(false);

  setUpLabel(Label4, 16, 282, ansi("Critérios Adotados"));
  ListBox1.setBounds(16, 300, 561, 85);
  ListBox1.setFont({"Courier New", 11});
  setUpButton(Button5, 585, 304, 41, 33, ">");
  setUpButton(Button6, 585, 344, 41, 33, ">>");

  Edit5.setBounds(400, 164, 81, 22);
  Edit5.hide();
  ListBox4.setBounds(400, 300, 177, 40);
  ListBox4.hide();

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3, kit::Font{"Times New Roman", 11});
  setUpLogo(Image1, 440, 8, 73, 49);
}

}  // namespace qav94::program
