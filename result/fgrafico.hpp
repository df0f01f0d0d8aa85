#pragma once
// The chart window: a chart of a range of the result grid, shown beside the result window.

#include "kit/bit_btn.hpp"
#include "kit/form.hpp"

namespace qav94::program {

class Program;

class Tfgrafico : public kit::Form {
 public:
  explicit Tfgrafico(Program& program);

  kit::BitBtn BitBtn3{*this, "BitBtn3"};  // OK
  kit::BitBtn BitBtn1{*this, "BitBtn1"};  // AJUDA
};

}  // namespace qav94::program
