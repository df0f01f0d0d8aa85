#include "shell/program.hpp"

#include <array>
#include <utility>

namespace qav94::program {

Program::Program(kit::Application& application, std::string startDirectory)
    : application_(application),
      startDirectory_(std::move(startDirectory)),
      Form9(*this),
      Form4(*this),
      fundo2(*this),
      FNIVEL(*this),
      FVARIA(*this),
      FROTEIRO(*this),
      Form7(*this),
      FCRITERIO(*this),
      FUFLIST(*this),
      Form1(*this),
      fmunlist(*this),
      Form2(*this),
      Fprod(*this),
      fgrafico(*this),
      FORDEM(*this),
      FRESULTADO(*this) {
  application_.setTitle("qav94");
  // F1 on a window without a help button of its own: the toolbar's topic.
  application_.setMainHelpContext("ajuda");
  // Creating a form runs its FormCreate, in this order.
  const std::array<kit::Form*, 16> creationOrder{&Form9, &Form4,     &fundo2,  &FNIVEL,    &FVARIA,   &FROTEIRO,
                                                 &Form7, &FCRITERIO, &FUFLIST, &Form1,     &fmunlist, &Form2,
                                                 &Fprod, &fgrafico,  &FORDEM,  &FRESULTADO};
  for (kit::Form* form : creationOrder) application_.registerForm(*form);
}

}  // namespace qav94::program
