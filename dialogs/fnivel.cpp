/*
 * Collects the geographic items of a request and gives access to the query once there is at least
 * one. A level button opens a panel, whose buttons lead to FUFLIST or, through CARGA, to the
 * municipality list; fmunlist then appends to ListBox1 and ListBox2. An item and its condition
 * share an index, so whatever adds or removes must change both lists alike. ModoUF is set before
 * FUFLIST is shown and differs with the button used, and NivelMunicipal goes back to 0 when the
 * lists become empty.
 */
#include "dialogs/fnivel.hpp"

#include <string>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "kit/application.hpp"
#include "request/geographic_lines.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

using request::kMaxGeographicItems;

namespace {

// Items of the two nation-wide kinds, which no dialog of this build adds but the level buttons
// still look for.
bool isAllStateTotals(const std::string& item) { return item.starts_with("TOTAIS DE TODAS AS UFs"); }
// Item lines have fixed columns: the level word starts at column 24, where Tfmunlist::chosenBefore
// looks for "UF".
bool isAllCountryMunicipalities(const std::string& item) { return request::columns(item, 24, 6) == "BRASIL"; }

}  // namespace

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
    // Both lists get the same place, so the user highlights lines of ListBox2 and the matching
    // condition is found by index alone.
    list->setBounds(16, 296, 561, 89);
    list->setFont(fixedPitch);
  }
  setUpButton(Button6, 585, 304, 41, 33, ">");
  setUpButton(Button7, 585, 344, 41, 33, ">>");

  setUpBitBtn(BitBtn1, 537, 10, kit::BitBtnKind::Ok, "OK");
  setUpBitBtn(BitBtn2, 537, 50, kit::BitBtnKind::Help, "AJUDA");

  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button10.onClick = [this] { Button10Click(); };
  Button11.onClick = [this] { Button11Click(); };
  Button5.onClick = [this] { Button5Click(); };
  Button8.onClick = [this] { Button8Click(); };
  Button9.onClick = [this] { Button9Click(); };
  Button6.onClick = [this] { Button6Click(); };
  Button7.onClick = [this] { Button7Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
}

// The lists are emptied here and not in FormActivate, so the chosen items survive closing and
// reopening the dialog.
void TFNIVEL::FormCreate() {
  program_.NivelMunicipal = 0;
  program_.ContaUF = 0;
  ListBox1.clear();
  ListBox2.clear();
}

void TFNIVEL::FormActivate() {
  // Strictly greater: with the list exactly full the dialog still opens, so that items can be
  // removed. Beyond the limit the toolbar comes forward instead.
  if (ListBox1.count() > kMaxGeographicItems) {
    application().messageBox(ansi("Esta foi a última seleção possível"));
    program_.fundo2.BringToFront();
    return;
  }
  // Undoes the state of a panel left open. Button8Click, for one, shows FUFLIST without closing
  // Panel1, and the level buttons would otherwise stay disabled.
  setLevelButtonsEnabled(true);
  Panel1.hide();
  Panel2.hide();
  placeAsDialog(*this);
}

void TFNIVEL::setLevelButtonsEnabled(bool enabled) {
  for (kit::Button* level : {&Button1, &Button2, &Button3}) level->setEnabled(enabled);
}

void TFNIVEL::closePanel(kit::Panel& panel) {
  panel.hide();
  setLevelButtonsEnabled(true);
}

// The notice the toolbar shows in its box, for the choices this build leaves out.
void TFNIVEL::showDemonstrationNotice() {
  std::string notice;
  for (const std::string& noticeLine : program_.fundo2.Memo1.lines()) {
    // The separator goes in front of a line once there is text, so the notice has no trailing line
    // break, and blank lines at the start leave no trace.
    if (!notice.empty()) notice += '\n';
    notice += noticeLine;
  }
  application().messageBox(notice);
}

// The nation-wide item is reported first: if it is there and the list is also full, the user sees
// chosenMessage and not the request to delete something. The + 1 stands for the item about to be
// chosen, so a full list opens no panel.
void TFNIVEL::openPanel(kit::Panel& panel, bool nationWideChosen, const char* chosenMessage) {
  if (!nationWideChosen && ListBox1.count() + 1 <= kMaxGeographicItems) {
    panel.show();
    // Keeps a second panel from being opened beside this one. closePanel or the next FormActivate
    // enables the buttons again.
    setLevelButtonsEnabled(false);
    return;
  }
  if (nationWideChosen) {
    application().messageBox(ansi(chosenMessage));
    return;
  }
  application().messageBox(ansi("Para escolher uma nova seleção. Apague uma já realizada"));
  BringToFront();
}

void TFNIVEL::Button1Click() { showDemonstrationNotice(); }

// An all-states item already covers what Panel2 offers, so its presence blocks the panel whatever
// room is left.
void TFNIVEL::Button2Click() {
  bool found = false;
  for (const std::string& item : ListBox2.items()) found = found || isAllStateTotals(item);
  openPanel(Panel2, found, "Item geográfico já selecionado");
}

void TFNIVEL::Button3Click() {
  bool found = false;
  for (const std::string& item : ListBox2.items()) found = found || isAllCountryMunicipalities(item);
  openPanel(Panel1, found, "Ítem geográfico já selecionado");
}

// Tests the limit again at the moment of choice, and closes the panel whether or not FUFLIST was
// shown.
void TFNIVEL::Button10Click() {
  if (ListBox1.count() + 1 > kMaxGeographicItems) {
    application().messageBox(ansi("Esta foi a última seleção possível"));
    BringToFront();
  } else {
    // Set before Show so that FUFLIST finds it in place; Button8Click opens the same dialog with
    // 1.
    program_.ModoUF = 0;
    program_.FUFLIST.Show();
  }
  closePanel(Panel2);
}

void TFNIVEL::Button11Click() {
  showDemonstrationNotice();
  closePanel(Panel2);
}

void TFNIVEL::setLoadCursors(kit::Cursor cursor) {
  Button5.setCursor(cursor);
  setCursor(cursor);
  program_.fundo2.setCursor(cursor);
  program_.fundo2.Panel1.setCursor(cursor);
}

// NivelMunicipal is set before any municipality has been picked, and stays 1 until the item list
// is emptied.
void TFNIVEL::Button5Click() {
  program_.NivelMunicipal = 1;
  Gauge1.show();
  setLoadCursors(kit::Cursor::HourGlass);
  Label3.show();
  // Back to zero before CARGA, so a second load doesn't start from the gauge position of the
  // first.
  Gauge1.setProgress(0);
  CARGA();
}

void TFNIVEL::Button8Click() {
  program_.NivelMunicipal = 1;
  program_.ModoUF = 1;
  program_.FUFLIST.Show();
}

void TFNIVEL::Button9Click() {
  showDemonstrationNotice();
  closePanel(Panel1);
}

// The highlight is in ListBox2, and the same index is deleted from ListBox1 to keep the pairs
// together. An index below zero means that nothing is highlighted.
void TFNIVEL::Button6Click() {
  const int highlighted = ListBox2.itemIndex();
  if (highlighted < 0) {
    application().messageBox(ansi("Selecione o item para exclusão"));
  } else {
    ListBox2.deleteAt(highlighted);
    ListBox1.deleteAt(highlighted);
  }
  // With two items, removing the first leaves NivelMunicipal as it is and removing the second
  // resets it, whatever kinds the items were.
  if (ListBox2.count() == 0) program_.NivelMunicipal = 0;
}

void TFNIVEL::Button7Click() {
  program_.NivelMunicipal = 0;
  ListBox2.clear();
  ListBox1.clear();
}

// Closing with OK needs at least one item; the toolbar's query and summary are enabled just before
// the dialog closes.
void TFNIVEL::BitBtn1Click() {
  if (ListBox2.count() == 0) {
    application().messageBox(ansi("Selecione primeiro o ítem geográfico"));
    return;
  }
  program_.fundo2.enableQueryAndSummary();
  Close();
}

void TFNIVEL::BitBtn2Click() { application().helpJump("NIVEL"); }

}  // namespace qav94::program
