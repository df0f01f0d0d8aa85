#pragma once
// The toolbar window, the user's working place: every dialog of the request opens from its
// toolbar, whose buttons check their preconditions first.

#include "kit/form.hpp"
#include "kit/gauge.hpp"
#include "kit/memo.hpp"
#include "kit/panel.hpp"
#include "kit/speed_button.hpp"

namespace qav94::program {

class Program;

class Tfundo2 : public kit::Form {
 public:
  explicit Tfundo2(Program& program);

  kit::Panel Panel1{*this, "Panel1"};
  // Left to right, as on the toolbar.
  kit::SpeedButton SpeedButton1{*this, "SpeedButton1", &Panel1};
  kit::SpeedButton SpeedButton6{*this, "SpeedButton6", &Panel1};
  kit::SpeedButton SpeedButton7{*this, "SpeedButton7", &Panel1};
  kit::SpeedButton SpeedButton11{*this, "SpeedButton11", &Panel1};
  kit::SpeedButton SpeedButton8{*this, "SpeedButton8", &Panel1};
  kit::SpeedButton SpeedButton9{*this, "SpeedButton9", &Panel1};
  kit::SpeedButton SpeedButton5{*this, "SpeedButton5", &Panel1};
  kit::SpeedButton SpeedButton4{*this, "SpeedButton4", &Panel1};
  kit::SpeedButton SpeedButton12{*this, "SpeedButton12", &Panel1};
  kit::SpeedButton SpeedButton2{*this, "SpeedButton2", &Panel1};
  kit::SpeedButton SpeedButton3{*this, "SpeedButton3", &Panel1};
  kit::Gauge Gauge1{*this, "Gauge1"};
  kit::Memo Memo1{*this, "Memo1"};

  void FormActivate() override;
  bool FormDragOver(const kit::Control& source, int x, int y) override;
  void FormDragDrop(kit::Control& source, int x, int y) override;

  void SpeedButton1Click();   // exit
  void SpeedButton6Click();   // geographic level
  void SpeedButton7Click();   // variables
  void SpeedButton11Click();  // products
  void SpeedButton8Click();   // criteria
  void SpeedButton9Click();   // ordering
  void SpeedButton5Click();   // request summary
  void SpeedButton4Click();   // query (click and double click)
  void SpeedButton12Click();  // clear-all
  void SpeedButton2Click();   // system information
  void SpeedButton3Click();   // help

  // The query builder (shell/query_builder.cpp): turns the request into the SQL lines of
  // FRESULTADO.Query1, runs them, fills the result grid and shows the result window modally.
  // Whatever stops it, the toolbar comes back as it was before the query.
  void SQL1();

  // The query and summary buttons enabled again, as the dialogs and the result window leave the
  // toolbar when they become active or close.
  void enableQueryAndSummary();

 private:
  // The preconditions of the buttons; each shows its refusal when it fails.
  bool geographicItemChosen();
  bool productChosen();

  void setUpToolbar();

  Program& program_;
};

}  // namespace qav94::program
