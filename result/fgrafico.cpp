#include "result/fgrafico.hpp"

#include "design/design.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

Tfgrafico::Tfgrafico(Program& program) : kit::Form(program.application(), "fgrafico") {
  setUpDialogFrame(*this, text::ansi("GRÁFICO"));
  setBounds(0, 0, 643, 416);
  setFont({"System", 13, true});

  // The chart comes below the buttons, 625 x 321 from the top 56.
  setUpBitBtn(BitBtn3, 441, 10, kit::BitBtnKind::Ok, "OK");
  setUpBitBtn(BitBtn1, 537, 10, kit::BitBtnKind::Help, "AJUDA");
}

}  // namespace qav94::program
