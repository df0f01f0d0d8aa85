#include "dialogs/fordem.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFORDEM::TFORDEM(Program& program) : kit::Form(program.application(), "FORDEM") {
  setUpDialogFrame(*this, "ORDEM");
  setBounds(0, 0, 643, 416);

  setUpLabel(Label4, 16, 12, ansi("SELECIONE AS VARIÁVEIS DE ORDENAÇÃO :"));
  Label4.setFont({"Times New Roman", 15, true});

  const kit::Font listFont{"Times New Roman", 11};
  setUpLabel(Label1, 16, 48, ansi("Variáveis Disponíveis"));
  ListBox1.setBounds(16, 66, 225, 225);
  ListBox1.setFont(listFont);
  setUpButton(Button1, 249, 160, 33, 33, ">");
  setUpLabel(Label2, 290, 48, ansi("Variáveis Selecionadas"));
  ListBox2.setBounds(290, 66, 239, 225);
  ListBox2.setFont(listFont);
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
}

}  // namespace qav94::program
