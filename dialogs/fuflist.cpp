#include "dialogs/fuflist.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"

namespace qav94::program {

TFUFLIST::TFUFLIST(Program& program) : kit::Form(program.application(), "FUFLIST") {
  setUpDialogFrame(*this, "LISTA DE UF");
  setBounds(0, 0, 643, 416);

  Label3.setBounds(16, 12, 513, 20);
  Label3.setAutoSize(false);
  Label3.setFont({"Times New Roman", 15, true});

  setUpLabel(Label1, 16, 52, "DIGITE O NOME DA UF");
  Edit1.setBounds(16, 70, 249, 24);

  const kit::Font fixedPitch{"Courier New", 11};
  ListBox1.setBounds(16, 104, 249, 273);
  ListBox1.setFont(fixedPitch);
  // Name in columns 1-37, code in 38-43, a number nothing reads in 45-47.
  ListBox1.setItems({"ACRE                                 120000 012"});
  setUpButton(Button1, 272, 200, 33, 33, ">");

  setUpLabel(Label2, 312, 86, "UF'S Selecionadas");
  ListBox2.setBounds(312, 104, 217, 273);
  ListBox2.setFont(fixedPitch);
  ListBox2.setSorted(true);
  setUpButton(Button3, 537, 200, 41, 33, ">");
  setUpButton(Button4, 537, 240, 41, 33, ">>");

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3);
  setUpLogo(Image1, 537, 300, 89, 77);
}

}  // namespace qav94::program
