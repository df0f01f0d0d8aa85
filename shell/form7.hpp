#pragma once
// The system-information window; the toolbar's SpeedButton2Click fills its labels.

#include "kit/bevel.hpp"
#include "kit/bit_btn.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/panel.hpp"

namespace qav94::program {

class Program;

class TForm7 : public kit::Form {
 public:
  explicit TForm7(Program& program);

  kit::Panel Panel1{*this, "Panel1"};
  kit::Bevel Bevel1{*this, "Bevel1", &Panel1};
  kit::Image Image1{*this, "Image1", &Panel1};
  kit::Label Label1{*this, "Label1", &Panel1};
  kit::Label Label2{*this, "Label2", &Panel1};
  kit::Label Label3{*this, "Label3"};  // system and version
  kit::Label Label4{*this, "Label4"};  // C library and version
  kit::Label Label5{*this, "Label5"};  // mode
  kit::Label Label6{*this, "Label6"};
  kit::Label Label9{*this, "Label9"};  // coprocessor
  kit::Label Label7{*this, "Label7"};
  kit::Label Label10{*this, "Label10"};  // free memory
  kit::Label Label8{*this, "Label8"};
  kit::Label Label11{*this, "Label11"};  // free resources
  kit::BitBtn BitBtn1{*this, "BitBtn1"};

  void BitBtn1Click();
};

}  // namespace qav94::program
