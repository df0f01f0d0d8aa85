#pragma once
// The geographic level dialog. It owns the geographic part of the request: the item lines the
// user sees (ListBox2) and, parallel to them, the conditions the query uses (ListBox1).

#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/gauge.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/panel.hpp"

namespace qav94::program {

class Program;

class TFNIVEL : public kit::Form {
 public:
  explicit TFNIVEL(Program& program);

  kit::Label Label1{*this, "Label1"};
  kit::Button Button1{*this, "Button1"};  // BRASIL
  kit::Button Button2{*this, "Button2"};  // UF
  kit::Button Button3{*this, "Button3"};  // MUNICÍPIO
  kit::Panel Panel2{*this, "Panel2"};     // state sub-choices
  kit::Button Button10{*this, "Button10", &Panel2};
  kit::Button Button11{*this, "Button11", &Panel2};
  kit::Panel Panel1{*this, "Panel1"};  // municipality sub-choices
  kit::Button Button5{*this, "Button5", &Panel1};
  kit::Button Button8{*this, "Button8", &Panel1};
  kit::Button Button9{*this, "Button9", &Panel1};
  kit::Image Image1{*this, "Image1"};
  kit::Label Label3{*this, "Label3"};
  kit::Gauge Gauge1{*this, "Gauge1"};
  kit::Label Label2{*this, "Label2"};
  kit::ListBox ListBox1{*this, "ListBox1"};  // geographic conditions, under ListBox2
  kit::ListBox ListBox2{*this, "ListBox2"};  // geographic item lines
  kit::Button Button6{*this, "Button6"};
  kit::Button Button7{*this, "Button7"};
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};

  void FormCreate() override;
  void FormActivate() override;
  void Button1Click();   // BRASIL
  void Button2Click();   // UF: opens Panel2
  void Button3Click();   // MUNICÍPIO: opens Panel1
  void Button10Click();  // Determinada UF
  void Button11Click();  // Todas as UFs do BRASIL
  void Button5Click();   // Determinado Município
  void Button8Click();   // Todos os Municípios de uma UF(s)
  void Button9Click();   // Todos os Municípios do BRASIL
  void Button6Click();   // remove the highlighted item
  void Button7Click();   // remove all
  void BitBtn1Click();   // OK
  void BitBtn2Click();   // AJUDA

  // The municipality grid loader (dialogs/carga.cpp): fills fmunlist's grid from the municipal
  // table under the gauge, then shows fmunlist.
  void CARGA();

 private:
  // Opens a sub-choice panel unless a nation-wide item of its kind is there or the list is full.
  void openPanel(kit::Panel& panel, bool nationWideChosen, const char* chosenMessage);
  void closePanel(kit::Panel& panel);
  void setLevelButtonsEnabled(bool enabled);
  void showDemonstrationNotice();
  // The hourglass, or the normal cursor back, on Button5, this dialog and the toolbar.
  void setLoadCursors(kit::Cursor cursor);

  Program& program_;
};

}  // namespace qav94::program
