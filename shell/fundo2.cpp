/*
 * Runs the toolbar window from which a request is built, reviewed and executed. The buttons open
 * modal dialogs whose choices stay in the dialogs' own lists, and later steps read those lists
 * through program_ to decide whether they may go on. A geographic item comes first, and criteria,
 * ordering and the query need a product as well. The summary works on a copy of the request, while
 * the query handler sets up the progress display and hands over to SQL1().
 */
#include "shell/fundo2.hpp"

#include <array>
#include <string_view>

#include "design/placement.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "shell/summary_lists.hpp"
#include "shell/system_figures_text.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

Tfundo2::Tfundo2(Program& program) : kit::Form(program.application(), "fundo2"), program_(program) {
  setCaption("SAFRALIS DE 1994");
  setBounds(0, 0, 640, 480);
  setWindowState(kit::WindowState::Maximized);
  setBorderIcons({false, false, false});
  setColor(kit::Color::teal);
  setFont({"System", 13, true});

  Panel1.setAlign(kit::Align::Top);
  Panel1.setBounds(0, 0, clientWidth(), 41);
  Panel1.setColor(kit::Color::scrollBar);
  // Lets the user drag the toolbar itself; FormDragOver() accepts the panel and FormDragDrop()
  // moves it.
  Panel1.setDragMode(kit::DragMode::Automatic);
  setUpToolbar();

  Gauge1.setBounds(153, 220, 333, 33);
  Gauge1.setForeColor(kit::Color::navy);
  Gauge1.hide();

  Memo1.setBounds(75, 112, 481, 97);
  Memo1.setColor(kit::Color::navy);
  Memo1.setFont({"Times New Roman", 11, true, kit::Color::white});
  Memo1.setAlignment(kit::Alignment::Center);
  // The notice is shown, never edited: the keyboard passes it by.
  Memo1.setReadOnly(true);
  Memo1.setTabStop(false);
  Memo1.setLines({"SOFTWARE DE DEMONSTRATIVO DA SAFRALIS DE 1994", "",
                  ansi("ESTE DEMOSTRATIVO SO APRESENTA INFORMAÇÕES PARA A "), " ", ansi("UNIDADE DA FEDERAÇÃO DO ACRE"),
                  " ", ansi("MAIORES INFORMAÇÕES PROCURE O ZEMA ")});
}

void Tfundo2::setUpToolbar() {
  struct Tool {
    kit::SpeedButton& button;
    int left;
    std::string_view hint;  // UTF-8 source text
    const char* shortcut;
    const char* glyph;
    void (Tfundo2::*click)();
  };
  // The size has to match the rows: an extra row does not compile, and neither does a missing one,
  // since its button reference would stay unbound. Buttons are 25 wide, so 40, 65 and 90 adjoin as
  // one group and 125 starts the next after a gap of 10.
  const std::array<Tool, 11> tools{{
      {SpeedButton1, 7, "sai do sistema", "Alt+S", "exit", &Tfundo2::SpeedButton1Click},
      {SpeedButton6, 40, "seleciona nível geográfico", "Alt+N", "level", &Tfundo2::SpeedButton6Click},
      {SpeedButton7, 65, "seleciona variáveis", "Alt+V", "variables", &Tfundo2::SpeedButton7Click},
      {SpeedButton11, 90, "seleciona produtos", "Alt+P", "products", &Tfundo2::SpeedButton11Click},
      {SpeedButton8, 125, "seleciona criterios de consulta", "Alt+C", "criteria", &Tfundo2::SpeedButton8Click},
      {SpeedButton9, 150, "seleciona variáveis de ordenação", "Alt+O", "ordering", &Tfundo2::SpeedButton9Click},
      {SpeedButton5, 185, "visualiza roteiro da consulta", "Alt+R", "summary", &Tfundo2::SpeedButton5Click},
      {SpeedButton4, 210, "visualiza resultado da consulta", "F5", "result", &Tfundo2::SpeedButton4Click},
      {SpeedButton12, 235, "apaga todas as seleções feitas", "Alt+A", "clear", &Tfundo2::SpeedButton12Click},
      {SpeedButton2, 270, "visualiza informações do seu computador", "Alt+I", "sysinfo", &Tfundo2::SpeedButton2Click},
      {SpeedButton3, 295, "ajuda do sistema", "F1", "help", &Tfundo2::SpeedButton3Click},
  }};
  for (const Tool& tool : tools) {
    tool.button.setBounds(tool.left, 8, 25, 25);
    tool.button.setHint(ansi(tool.hint));
    tool.button.setShowHint(true);
    tool.button.setShortcut(tool.shortcut);
    tool.button.setGlyph(tool.glyph);
    // The member pointer is copied into the closure because the table is local: a reference to
    // tool would dangle by the time the button is clicked.
    tool.button.onClick = [this, click = tool.click] { (this->*click)(); };
  }
  SpeedButton4.onDblClick = [this] { SpeedButton4Click(); };
  setHelpButton(SpeedButton3);
  // The keyboard starts on the first step of a request, not on the exit.
  SpeedButton6.setFocus();
}

void Tfundo2::enableQueryAndSummary() {
  SpeedButton4.setEnabled(true);
  SpeedButton5.setEnabled(true);
}

void Tfundo2::FormActivate() {
  // Centred across the screen but 100 pixels above the middle: with a height of 97 on a 480-line
  // screen the top is (480 - 97 - 200) / 2 = 91.
  Memo1.setTop((application().screenHeight() - Memo1.height() - 200) / 2);
  Memo1.setLeft((application().screenWidth() - Memo1.width()) / 2);
}

// The kind of the source decides alone; the position is ignored, so a panel is accepted wherever
// it is over the window.
bool Tfundo2::FormDragOver(const kit::Control& source, int /*x*/, int /*y*/) {
  return source.kind() == kit::ControlKind::Panel;
}

// The control's top left corner goes to the drop point, whatever spot it was grabbed by.
void Tfundo2::FormDragDrop(kit::Control& source, int x, int y) {
  source.setLeft(x);
  source.setTop(y);
}

// Guard for the steps that depend on a place: it tells the user what is missing itself, so a
// caller just returns on false.
bool Tfundo2::geographicItemChosen() {
  if (program_.FNIVEL.ListBox2.count() > 0) return true;
  application().messageBox(ansi("Selecione primerio, o nivel geográfico"));
  return false;
}

bool Tfundo2::productChosen() {
  if (program_.Fprod.ListBox2.count() > 0) return true;
  application().messageBox("Selecione primerio, um produto");
  return false;
}

void Tfundo2::SpeedButton1Click() { application().terminate(0); }

void Tfundo2::SpeedButton6Click() {
  program_.FNIVEL.ShowModal();
  // The state and municipality lists write into the dialog's lists and go with it; left open,
  // the next opening's modal loop would find them open and block them.
  program_.FUFLIST.Close();
  program_.fmunlist.Close();
}

void Tfundo2::SpeedButton7Click() {
  if (!geographicItemChosen()) return;
  program_.FVARIA.ShowModal();
}

void Tfundo2::SpeedButton11Click() {
  if (!geographicItemChosen()) return;
  program_.Fprod.ShowModal();
}

void Tfundo2::SpeedButton8Click() {
  if (!geographicItemChosen()) return;
  const kit::ListBox& items = program_.FNIVEL.ListBox2;
  // A single "BRASIL" item is turned away before the product check, so the user is not sent to
  // choose a product for a step that would be refused anyway. With two or more items the test does
  // not apply, even if "BRASIL" is the first.
  if (items.count() == 1 && items.item(0).starts_with("BRASIL")) {
    application().messageBox(ansi("O nível Brasil não requer seleção de critérios"));
    return;
  }
  if (!productChosen()) return;
  program_.FCRITERIO.ShowModal();
}

void Tfundo2::SpeedButton9Click() {
  // The || stops at the first missing choice, so the user gets one message at a time, the
  // geographic item before the product.
  if (!geographicItemChosen() || !productChosen()) return;
  program_.FORDEM.ShowModal();
}

void Tfundo2::SpeedButton5Click() {
  if (!geographicItemChosen()) return;
  // Copied first, because buildSummaryColumnLists() is handed the summary form alone and not the
  // dialogs the request comes from.
  copyRequestIntoSummary(program_, [] {});
  buildSummaryColumnLists(program_.FROTEIRO);
  program_.FROTEIRO.ShowModal();
}

void Tfundo2::SpeedButton4Click() {
  if (!geographicItemChosen() || !productChosen()) return;
  // Reset while the gauge is still hidden, so the progress of an earlier query does not show for a
  // moment.
  Gauge1.setProgress(0);
  Gauge1.show();
  TForm2& notice = program_.Form2;
  notice.Show();
  // Read after Show(), because the notice is placed by its own activation; the gauge then takes
  // its left edge and lies 8 pixels below its top.
  Gauge1.setLeft(notice.left());
  Gauge1.setTop(notice.top() + 8);
  SpeedButton4.setCursor(kit::Cursor::HourGlass);
  setCursor(kit::Cursor::HourGlass);
  // No other button can be pressed while the query runs.
  Panel1.hide();
  // Notice, gauge and cursors are in place before the query starts, and this handler puts none of
  // them back afterwards.
  SQL1();
}

void Tfundo2::SpeedButton12Click() {
  // With no geographic item the message appears and nothing is cleared, even if other lists hold
  // something.
  if (!geographicItemChosen()) return;
  Program& p = program_;
  p.NivelMunicipal = 0;
  // These lists lose their items, both the dialogs' and the summary's copies. The four lists
  // further down keep theirs and just go back to the first row.
  for (kit::ListBox* list :
       {&p.FROTEIRO.ListBox5, &p.FROTEIRO.ListBox6, &p.FROTEIRO.ListBox7, &p.FROTEIRO.ListBox2, &p.FROTEIRO.ListBox4,
        &p.FROTEIRO.ListBox3, &p.FORDEM.ListBox2, &p.Fprod.ListBox2, &p.FVARIA.ListBox2, &p.FVARIA.ListBox4,
        &p.FNIVEL.ListBox1, &p.FNIVEL.ListBox2, &p.FCRITERIO.ListBox1, &p.FCRITERIO.ListBox4}) {
    list->clear();
  }
  p.LinhaCampos1.clear();
  p.LinhaCampos2.clear();
  for (kit::ListBox* list : {&p.FVARIA.ListBox1, &p.FVARIA.ListBox3, &p.Fprod.ListBox1, &p.FORDEM.ListBox1}) {
    list->setItemIndex(0);
  }
  p.FROTEIRO.Edit1.clear();
}

void Tfundo2::SpeedButton2Click() {
  // Asked for at each click, so the free memory and resources shown are those of the moment.
  const kit::SystemFigures figures = application().platform().systemFigures();
  TForm7& info = program_.Form7;
  // The system and its C library, where the old window showed the Windows and DOS versions.
  info.Label3.setCaption(versionText(figures.systemName, figures.systemVersion));
  info.Label4.setCaption(versionText(figures.libraryName, figures.libraryVersion));
  // The design-time texts stand for the good case; they are only ever replaced.
  if (!figures.enhancedMode) info.Label5.setCaption("Modo Standard");
  if (!figures.coprocessor) info.Label9.setCaption("Ausente");
  info.Label10.setCaption(freeMemoryText(figures.freeMemoryBytes));
  info.Label11.setCaption(freeResourcesText(figures.freeResourcesPercent));
  // TForm7 has no activation handler to place it, unlike the other dialogs, so it is centred here
  // before ShowModal().
  centreOnScreen(info);
  info.ShowModal();
}

void Tfundo2::SpeedButton3Click() { application().helpJump("ajuda"); }

}  // namespace qav94::program
