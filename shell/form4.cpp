/*
 * Lays out the opening screen in its constructor and centres it on activation. Its two buttons
 * show the next windows through the shared program object, and neither handler closes this form.
 */
#include "shell/form4.hpp"

#include "design/placement.hpp"
#include "shell/program.hpp"
#include "shell/publisher.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TForm4::TForm4(Program& program) : kit::Form(program.application(), "Form4"), program_(program) {
  setCaption("    ");
  setBorderStyle(kit::BorderStyle::None);
  setBorderIcons({false, false, false});
  setColor(kit::Color::white);
  setFont({"Times New Roman", 13});
  setClientSize(640, 461);

  Image1.setBounds(187, 12, 265, 246);
  Image1.setPicture("logo");
  Image1.setCenter(true);

  Label1.setBounds(0, 268, 640, 28);
  // Without automatic sizing the label keeps the full 640 pixels, so the centred alignment puts
  // the text in the middle of the window whatever the length of the publisher's name. Label2 works
  // the same way.
  Label1.setAutoSize(false);
  Label1.setAlignment(kit::Alignment::Center);
  Label1.setFont({"Times New Roman", 24, true});
  Label1.setCaption(publisherName());

  Label2.setBounds(0, 304, 640, 23);
  Label2.setAutoSize(false);
  Label2.setAlignment(kit::Alignment::Center);
  Label2.setFont({"Times New Roman", 19, true});
  Label2.setCaption("SAFRALIS DE 1994");

  Image2.setBounds(19, 340, 601, 14);
  Image2.setPicture("strip");
  Image2.setStretch(true);

  // The pair of buttons is centred by hand: two widths of 141 and a gap of 10 make 292, and (640 -
  // 292) / 2 = 174.
  Button1.setBounds(174, 388, 141, 41);
  Button1.setFont({"Times New Roman", 15, true});
  Button1.setCaption("EXECUTA");
  Button1.onClick = [this] { Button1Click(); };

  Button2.setBounds(325, 388, 141, 41);
  Button2.setFont({"Times New Roman", 15, true});
  Button2.setCaption(ansi("APRESENTAÇÃO"));
  Button2.onClick = [this] { Button2Click(); };
}

void TForm4::FormActivate() { centreOnScreen(*this); }

void TForm4::Button1Click() { program_.fundo2.Show(); }

void TForm4::Button2Click() { program_.Form1.Show(); }

}  // namespace qav94::program
