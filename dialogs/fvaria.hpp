#pragma once
// The variables dialog: the identification columns and measures a request returns. Its
// ListBox1 holds the seven fixed variable lines; ListBox2 the user's choice.

#include "dialogs/list_picker.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"

namespace qav94::program {

class Program;

class TFVARIA : public kit::Form {
 public:
  explicit TFVARIA(Program& program);

  kit::Label Label4{*this, "Label4"};
  kit::Label Label1{*this, "Label1"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // available variables
  kit::Button Button1{*this, "Button1"};
  kit::Button Button2{*this, "Button2"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox2{*this, "ListBox2"};  // selected variables
  kit::Button Button3{*this, "Button3"};
  kit::Button Button4{*this, "Button4"};
  kit::Label Label3{*this, "Label3"};
  kit::ListBox ListBox3{*this, "ListBox3"};  // descriptions, in step with ListBox1
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};
  kit::ListBox ListBox4{*this, "ListBox4"};  // work list of the confirm step
  kit::Image Image1{*this, "Image1"};

  void FormActivate() override;
  void ListBox1Click();
  void ListBox3Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();

 private:
  Program& program_;
  ListPicker picker_{ListBox1, ListBox2};
};

}  // namespace qav94::program
