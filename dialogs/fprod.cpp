#include "dialogs/fprod.hpp"

#include "design/design.hpp"
#include "dialogs/product_lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFprod::TFprod(Program& program) : kit::Form(program.application(), "Fprod") {
  setUpDialogFrame(*this, "Produtos");
  setBounds(0, 0, 643, 416);

  setUpLabel(Label4, 16, 12, "SELECIONE OS PRODUTOS DESEJADAS: ");
  Label4.setFont({"Times New Roman", 15, true});

  const kit::Font fixedPitch{"Courier New", 11};
  setUpLabel(Label1, 16, 44, "DIGITE O NOME DO PRODUTO");
  Edit1.setBounds(16, 62, 233, 24);
  ListBox1.setBounds(16, 94, 233, 257);
  ListBox1.setFont(fixedPitch);
  ListBox1.setSorted(true);
  ListBox1.setItems(productLines());
  setUpButton(Button1, 257, 200, 33, 33, ">");

  setUpLabel(Label2, 298, 76, "Produtos Selecionados");
  ListBox2.setBounds(298, 94, 233, 257);
  ListBox2.setFont(fixedPitch);
  ListBox2.setSorted(true);
  setUpButton(Button3, 537, 200, 41, 33, ">");
  setUpButton(Button4, 537, 240, 41, 33, ">>");

  setUpLabel(Label3, 16, 360, ansi("(1) - Cultura Temporária"));
  setUpLabel(Label5, 298, 360, ansi("(2) - Cultura Permanente"));

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3, kit::Font{"Times New Roman", 11});

  ListBox3.setBounds(298, 300, 233, 50);
  ListBox3.hide();
  setUpLogo(Image1, 537, 290, 89, 61);
}

}  // namespace qav94::program
