#pragma once
// The ordering dialog: the columns the result is sorted by (ListBox2, at most 21) and the
// direction (RadioGroup1), chosen from lines rebuilt at each opening (ListBox1).

#include "dialogs/list_picker.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/radio_group.hpp"

namespace qav94::program {

class Program;

class TFORDEM : public kit::Form {
 public:
  explicit TFORDEM(Program& program);

  kit::Label Label4{*this, "Label4"};
  kit::Label Label1{*this, "Label1"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // available ordering lines
  kit::Button Button1{*this, "Button1"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox2{*this, "ListBox2"};  // chosen ordering lines
  kit::Button Button3{*this, "Button3"};
  kit::Button Button4{*this, "Button4"};
  kit::RadioGroup RadioGroup1{*this, "RadioGroup1"};  // 0 ascending, 1 descending
  kit::Label Label5{*this, "Label5"};
  kit::Label Label6{*this, "Label6"};
  kit::Label Label7{*this, "Label7"};
  kit::Label Label8{*this, "Label8"};
  kit::Label Label3{*this, "Label3"};
  kit::Label Label9{*this, "Label9"};
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};
  kit::Image Image1{*this, "Image1"};

  void FormActivate() override;
  void Button1Click();
  void Button3Click();
  void Button4Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void Button2Click();  // "AJUDA"

 private:
  Program& program_;
  ListPicker picker_{ListBox1, ListBox2};
};

}  // namespace qav94::program
