#include "dialogs/fnivel.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFNIVEL::TFNIVEL(Program& program) : kit::Form(program.application(), "FNIVEL"), program_(program) {
  setUpDialogFrame(*this, ansi("NÍVEL GEOGRÁFICO"));
  setBounds(0, 0, 643, 416);
  setFont({"System", 13, true});

  setUpLabel(Label1, 16, 14, ansi("ESCOLHA O NÍVEL GEOGRÁFICO DESEJADO : "));
  Label1.setFont({"Times New Roman", 15, true});

  setUpButton(Button1, 16, 56, 129, 33, "BRASIL");
  Button1.setFont({"System", 13, true, {255, 0, 0}});
  Button1.setHint(ansi("recupera informação de total do BRASIL"));
  setUpButton(Button2, 16, 96, 129, 33, "UF     >");
  Button2.setHint(ansi("recupera informações dos totais de uf's"));
  setUpButton(Button3, 16, 136, 129, 33, ansi("MUNICÍPIO  >"));
  Button3.setHint(ansi("recupera informações dos totais de municípios"));
  for (kit::Button* level : {&Button1, &Button2, &Button3}) level->setShowHint(true);

  // The sub-choice panels open beside their level button.
  Panel2.setBounds(152, 96, 233, 73);
  Panel2.setColor(kit::Color::teal);
  setUpButton(Button10, 8, 8, 217, 25, "Determinada UF ");
  setUpButton(Button11, 8, 40, 217, 25, "Todas as UFs do BRASIL");
  Panel2.hide();
  Panel1.setBounds(152, 136, 233, 105);
  Panel1.setColor(kit::Color::teal);
  Panel1.setBevelOuter(kit::BevelCut::None);
  setUpButton(Button5, 8, 8, 217, 25, ansi("Determinado Município"));
  setUpButton(Button8, 8, 40, 217, 25, ansi("Todos os Municípios de uma UF(s)"));
  setUpButton(Button9, 8, 72, 217, 25, ansi("Todos os Municípios do BRASIL"));
  Panel1.hide();

  setUpLogo(Image1, 408, 96, 105, 105);

  setUpLabel(Label3, 16, 252, ansi("Carrega  de Municípios >"));
  Label3.hide();
  Gauge1.setBounds(200, 248, 297, 24);
  Gauge1.setForeColor(kit::Color::teal);
  Gauge1.hide();

  setUpLabel(Label2, 16, 278, ansi("Itens geográficos selecionados"));
  const kit::Font fixedPitch{"Courier New", 11};
  for (kit::ListBox* list : {&ListBox1, &ListBox2}) {
    list->setBounds(16, 296, 561, 89);
    list->setFont(fixedPitch);
  }
  setUpButton(Button6, 585, 304, 41, 33, ">");
  setUpButton(Button7, 585, 344, 41, 33, ">>");

  setUpBitBtn(BitBtn1, 537, 10, kit::BitBtnKind::Ok, "OK");
  setUpBitBtn(BitBtn2, 537, 50, kit::BitBtnKind::Help, "AJUDA");
}

void TFNIVEL::FormCreate() {
  program_.NivelMunicipal = 0;
  program_.ContaUF = 0;
  ListBox1.clear();
  ListBox2.clear();
}

}  // namespace qav94::program
