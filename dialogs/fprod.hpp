#pragma once
// The products dialog: the crops of a request, chosen from the fixed product table (ListBox1)
// into ListBox2; ListBox3 (hidden) holds the column catalogue once the dialog is confirmed.

#include "dialogs/list_picker.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/edit.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"

namespace qav94::program {

class Program;

class TFprod : public kit::Form {
 public:
  explicit TFprod(Program& program);

  kit::Label Label4{*this, "Label4"};
  kit::Label Label1{*this, "Label1"};
  kit::Edit Edit1{*this, "Edit1"};           // search text
  kit::ListBox ListBox1{*this, "ListBox1"};  // the product table
  kit::Button Button1{*this, "Button1"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox2{*this, "ListBox2"};  // selected products
  kit::Button Button3{*this, "Button3"};
  kit::Button Button4{*this, "Button4"};
  kit::Label Label3{*this, "Label3"};
  kit::Label Label5{*this, "Label5"};
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};
  kit::ListBox ListBox3{*this, "ListBox3"};  // column catalogue
  kit::Image Image1{*this, "Image1"};

  void FormActivate() override;
  void Edit1Change();
  void Button1Click();
  void ListBox1DblClick();
  void Button3Click();
  void Button4Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();

 private:
  // Empties the search box and gives it the focus, as after every change of the selection.
  void resetSearch();

  Program& program_;
  ListPicker picker_{ListBox1, ListBox2, Placement::AsAvailable};  // the choice in table order
};

}  // namespace qav94::program
