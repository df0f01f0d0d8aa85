/*
 * Lays out the system information window, with some captions final and others replaced by the
 * toolbar's handler before it opens the window.
 */
#include "shell/form7.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"
#include "shell/publisher.hpp"

namespace qav94::program {

TForm7::TForm7(Program& program) : kit::Form(program.application(), "Form7") {
  setCaption("SISTEMA QAV94");
  setBorderStyle(kit::BorderStyle::Dialog);
  setBorderIcons({false, false, false});
  setBounds(0, 0, 534, 300);

  Panel1.setBounds(0, 0, clientWidth(), 81);
  Bevel1.setBounds(12, 8, 65, 65);
  // The picture sits 8 pixels inside the bevel: 12 + 8 = 20, 8 + 8 = 16 and 65 - 2 * 8 = 49.
  Image1.setBounds(20, 16, 49, 49);
  Image1.setPicture("sysinfo-logo");
  Image1.setCenter(true);
  setUpLabel(Label1, 96, 18, "Sistema  da SAFRALIS de 1994");
  Label1.setFont({"System", 13, true});
  setUpLabel(Label2, 96, 46, publisherNotice());

  setUpLabel(Label3, 48, 98, "Windows 3,11");
  setUpLabel(Label4, 48, 118, " ");
  // This caption and "Presente" below are real output: the toolbar's handler replaces them when
  // enhanced mode or the coprocessor is absent, and otherwise the user reads them as written here.
  setUpLabel(Label5, 48, 138, "486 Enhanced Mode");
  setUpLabel(Label6, 48, 170, "Math Co-processor:");
  setUpLabel(Label9, 232, 170, "Presente");
  setUpLabel(Label7, 48, 190, "Memory:");
  setUpLabel(Label10, 232, 190, "Label10");
  setUpLabel(Label8, 48, 210, "System Resources:");
  setUpLabel(Label11, 232, 210, "Label11");

  setUpBitBtn(BitBtn1, 218, 236, kit::BitBtnKind::Ok, "OK");
  BitBtn1.onClick = [this] { BitBtn1Click(); };
}

void TForm7::BitBtn1Click() { Close(); }

}  // namespace qav94::program
