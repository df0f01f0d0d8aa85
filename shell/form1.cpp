/*
 * Shows two pages of text in memos that share one rectangle and are switched by visibility. The
 * arrow buttons swap the pages and each other, so page 1 offers the way forward and page 2 the way
 * back. Activation and the back arrow go through the same showPage1().
 */
#include "shell/form1.hpp"

#include "design/design.hpp"
#include "design/placement.hpp"
#include "shell/presentation_pages.hpp"
#include "shell/program.hpp"

namespace qav94::program {

namespace {
constexpr int kStripTop = 421;  // the strip of buttons along the bottom edge
constexpr int kButtonSize = 40;
}  // namespace

TForm1::TForm1(Program& program) : kit::Form(program.application(), "Form1"), program_(program) {
  setBorderStyle(kit::BorderStyle::None);
  setBorderIcons({false, false, false});
  setColor(kit::Color::teal);
  setFont({"System", 13});
  // Set before the controls are placed, because their positions below are worked out from
  // clientWidth().
  setClientSize(644, 465);

  const kit::Font pageFont{"System", 13, false, kit::Color::white};
  Memo1.setBounds(0, 0, clientWidth(), kStripTop - 4);
  Memo1.setColor(kit::Color::teal);
  Memo1.setFont(pageFont);
  Memo1.setLines(presentationPage1());
  Memo2.setBounds(0, 0, clientWidth(), kStripTop - 4);
  Memo2.setColor(kit::Color::teal);
  Memo2.setFont(pageFont);
  Memo2.setReadOnly(true);
  Memo2.setLines(presentationPage2());
  Memo2.hide();

  setUpButton(Button1, (clientWidth() - kButtonSize) / 2, kStripTop, kButtonSize, kButtonSize, "ok");
  Button1.onClick = [this] { Button1Click(); };
  // The arrows are counted back from the right edge, with 8 pixels after each: at a width of 644
  // this one stands at 548 and the forward arrow at 596.
  SpeedButton2.setBounds(clientWidth() - 2 * (kButtonSize + 8), kStripTop, kButtonSize, kButtonSize);
  SpeedButton2.setGlyph("arrow-left");
  SpeedButton2.onClick = [this] { SpeedButton2Click(); };
  SpeedButton2.hide();
  SpeedButton1.setBounds(clientWidth() - (kButtonSize + 8), kStripTop, kButtonSize, kButtonSize);
  SpeedButton1.setGlyph("arrow-right");
  SpeedButton1.onClick = [this] { SpeedButton1Click(); };
}

void TForm1::FormActivate() {
  centreOnScreen(*this);
  showPage1();
}

void TForm1::SpeedButton1Click() {
  Memo2.show();
  SpeedButton2.show();
  Memo1.hide();
  SpeedButton1.hide();
}

void TForm1::SpeedButton2Click() { showPage1(); }

// The presentation is neither closed nor hidden here; the toolbar window is just raised above it.
void TForm1::Button1Click() { program_.fundo2.BringToFront(); }

void TForm1::showPage1() {
  Memo1.show();
  SpeedButton1.show();
  Memo2.hide();
  SpeedButton2.hide();
}

}  // namespace qav94::program
