#pragma once
// The municipality list: municipalities picked by name from the grid that the geographic level
// dialog loads become single-municipality items of that dialog.

#include "dialogs/list_picker.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/edit.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/string_grid.hpp"
#include "request/database.hpp"

namespace qav94::program {

class Program;

class Tfmunlist : public kit::Form {
 public:
  explicit Tfmunlist(Program& program);

  void FormActivate() override;
  void Edit1Change();   // incremental search over the grid
  void Button1Click();  // add the grid's current row (also its double click)
  void Button3Click();  // remove the highlighted selected row
  void Button4Click();  // remove all
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // CANCELA
  void BitBtn3Click();  // AJUDA

  kit::Label Label1{*this, "Label1"};
  kit::Edit Edit1{*this, "Edit1"};
  kit::StringGrid StringGrid1{*this, "StringGrid1"};  // municipality rows
  kit::Button Button1{*this, "Button1"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // selected rows
  kit::Button Button3{*this, "Button3"};
  kit::Button Button4{*this, "Button4"};
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::BitBtn BitBtn3{*this, "BitBtn3"};
  kit::Image Image1{*this, "Image1"};
  // The municipal table, open only while the grid loads or the chosen names are looked up.
  request::Table Table1;

 private:
  // Whether the row's municipality is in FNIVEL's items already, alone or with its whole state.
  bool chosenBefore(const std::string& candidate) const;
  // Looks each selected row up again and appends its municipality records to FNIVEL's lists.
  void appendSelectedMunicipalities();
  // The hourglass, or the normal cursor back, on everything OK touches.
  void setLookupCursors(kit::Cursor cursor);
  void clearSearch();

  Program& program_;
  ListPicker picker_{StringGrid1, ListBox1};
};

}  // namespace qav94::program
