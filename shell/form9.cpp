/*
 * Provides the maximised backdrop and starts the visible sequence: creation stores the start
 * directory and derives the help file's path from it, and activation shows the splash form.
 */
#include "shell/form9.hpp"

#include "shell/program.hpp"

namespace qav94::program {

TForm9::TForm9(Program& program) : kit::Form(program.application(), "Form9"), program_(program) {
  setCaption(" ");
  setBorderStyle(kit::BorderStyle::None);
  setBorderIcons({false, false, false});
  setWindowState(kit::WindowState::Maximized);
  setBounds(0, 0, 640, 480);
}

void TForm9::FormCreate() {
  program_.DirInicial = program_.startDirectory();
  application().setHelpFile(program_.DirInicial + "\\QAV.HLP");
}

void TForm9::FormActivate() { program_.Form4.Show(); }

}  // namespace qav94::program
