#pragma once
// The presentation window: two pages of text about the system. Every activation shows page 1.

#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/memo.hpp"
#include "kit/speed_button.hpp"

namespace qav94::program {

class Program;

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Program& program);

  kit::Memo Memo1{*this, "Memo1"};  // page 1
  kit::Memo Memo2{*this, "Memo2"};  // page 2, in the same place
  kit::Button Button1{*this, "Button1"};
  kit::SpeedButton SpeedButton2{*this, "SpeedButton2"};
  kit::SpeedButton SpeedButton1{*this, "SpeedButton1"};

  void FormActivate() override;
  void SpeedButton1Click();
  void SpeedButton2Click();
  void Button1Click();

 private:
  void showPage1();

  Program& program_;
};

}  // namespace qav94::program
