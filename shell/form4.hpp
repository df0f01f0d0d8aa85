#pragma once
// The splash form: the survey's picture and name, and the way on to the toolbar window
// ("EXECUTA") or to the presentation ("APRESENTAÇÃO").

#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"

namespace qav94::program {

class Program;

class TForm4 : public kit::Form {
 public:
  explicit TForm4(Program& program);

  kit::Image Image1{*this, "Image1"};
  kit::Label Label1{*this, "Label1"};
  kit::Label Label2{*this, "Label2"};
  kit::Image Image2{*this, "Image2"};
  kit::Button Button1{*this, "Button1"};
  kit::Button Button2{*this, "Button2"};

  void FormActivate() override;
  void Button1Click();
  void Button2Click();

 private:
  Program& program_;
};

}  // namespace qav94::program
