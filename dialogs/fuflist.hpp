#pragma once
// The state list: states picked from the fixed state table become state-total or
// all-municipalities items of the geographic level dialog.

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

class TFUFLIST : public kit::Form {
 public:
  explicit TFUFLIST(Program& program);

  void FormActivate() override;
  void Edit1Change();   // incremental search over the state table
  void Button1Click();  // add the highlighted state (also the state table's double click)
  void Button3Click();  // remove the highlighted selected state
  void Button4Click();  // remove all
  void BitBtn1Click();  // OK: state totals or all municipalities, by ModoUF
  void BitBtn2Click();  // CANCELA
  void BitBtn3Click();  // AJUDA

  kit::Label Label3{*this, "Label3"};
  kit::Label Label1{*this, "Label1"};
  kit::Edit Edit1{*this, "Edit1"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // the state table
  kit::Button Button1{*this, "Button1"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox2{*this, "ListBox2"};  // selected states
  kit::Button Button3{*this, "Button3"};
  kit::Button Button4{*this, "Button4"};
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};
  kit::Image Image1{*this, "Image1"};

 private:
  void addStateTotals();
  void addAllMunicipalities();
  void clearSearch();

  Program& program_;
  ListPicker picker_{ListBox1, ListBox2};
};

}  // namespace qav94::program
