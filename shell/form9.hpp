#pragma once
// The main form: an empty, borderless, maximised backdrop. Its activation shows the splash.

#include "kit/form.hpp"

namespace qav94::program {

class Program;

class TForm9 : public kit::Form {
 public:
  explicit TForm9(Program& program);

  void FormCreate() override;
  void FormActivate() override;

 private:
  Program& program_;
};

}  // namespace qav94::program
