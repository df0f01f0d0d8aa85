#pragma once
// The request summary: the whole request in words, copied from the dialogs by the toolbar's
// summary button. Its two hidden lists name and head the result columns.

#include "kit/bit_btn.hpp"
#include "kit/edit.hpp"
#include "kit/form.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"

namespace qav94::program {

class Program;

class TFROTEIRO : public kit::Form {
 public:
  explicit TFROTEIRO(Program& program);

  kit::Label Label4{*this, "Label4"};
  kit::Label Label1{*this, "Label1"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // geographic items
  kit::Label Label8{*this, "Label8"};
  kit::ListBox ListBox4{*this, "ListBox4"};  // products
  kit::Label Label9{*this, "Label9"};
  kit::Label Label10{*this, "Label10"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox2{*this, "ListBox2"};  // variables in effect
  kit::Label Label3{*this, "Label3"};
  kit::ListBox ListBox3{*this, "ListBox3"};  // criteria
  kit::Label Label5{*this, "Label5"};
  kit::ListBox ListBox5{*this, "ListBox5"};  // ordering
  kit::Label Label6{*this, "Label6"};
  kit::Edit Edit1{*this, "Edit1"};           // classification
  kit::ListBox ListBox6{*this, "ListBox6"};  // column names (hidden)
  kit::ListBox ListBox7{*this, "ListBox7"};  // column headings (hidden)
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};

  void FormActivate() override;
  void BitBtn1Click();
  void BitBtn2Click();

 private:
  Program& program_;
};

}  // namespace qav94::program
