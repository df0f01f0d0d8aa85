#pragma once
// The processing notice shown while a query runs: a caption bar and nothing else.

#include "kit/form.hpp"

namespace qav94::program {

class Program;

class TForm2 : public kit::Form {
 public:
  explicit TForm2(Program& program);

  void FormActivate() override;
};

}  // namespace qav94::program
