/*
 * Puts up a bare caption bar with a wait message, without border icons, and places it as a dialog
 * whenever it is activated.
 */
#include "shell/form2.hpp"

#include "design/placement.hpp"
#include "shell/program.hpp"

namespace qav94::program {

TForm2::TForm2(Program& program) : kit::Form(program.application(), "Form2") {
  setCaption("PROCESSANDO, AGUARDE ...");
  setBorderStyle(kit::BorderStyle::Dialog);
  setBorderIcons({false, false, false});
  setBounds(0, 0, 333, 27);
}

void TForm2::FormActivate() { placeAsDialog(*this); }

}  // namespace qav94::program
