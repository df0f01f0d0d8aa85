/*
 * Builds a small window whose controls have known names, places, texts and items, so that desktop
 * tests can compare widgets with fixed values. The members build the controls first, then the
 * constructor body sets them up and attaches the handlers. A user action that reaches a handler
 * adds one to an entry of the shared clicks map, which a test reads afterwards.
 */
#pragma once
// A form with a control of every kind, each with a handler that counts its calls.

#include <map>
#include <string>

#include "desktop_fixture.hpp"
#include "kit/bevel.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/edit.hpp"
#include "kit/gauge.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/mask_edit.hpp"
#include "kit/memo.hpp"
#include "kit/panel.hpp"
#include "kit/radio_group.hpp"
#include "kit/speed_button.hpp"
#include "kit/string_grid.hpp"

namespace qav94::desktop::test {

class SampleForm : public CountingForm {
 public:
  explicit SampleForm(kit::Application& app) : CountingForm(app, "Sample") {
    setBounds(20, 10, 420, 330);
    setCaption("Amostra");
    // The width of 0 relies on the top alignment to stretch the panel over the form. Its height of
    // 34 leaves the other controls, which start at 40, clear of it.
    Panel1.setBounds(0, 0, 0, 34);
    Panel1.setAlign(kit::Align::Top);
    SpeedButton1.setBounds(4, 4, 25, 25);
    SpeedButton1.setGlyph("exit");
    SpeedButton1.setHint("sai do sistema");
    SpeedButton1.setShowHint(true);
    ListBox1.setBounds(10, 40, 120, 80);
    ListBox1.setItems({"ACRE", "ALAGOAS", "AMAPA"});
    Edit1.setBounds(140, 40, 120, 22);
    MaskEdit1.setBounds(140, 70, 120, 22);
    Label1.setBounds(140, 100, 60, 16);
    Label1.setCaption("Produtos");
    Button1.setBounds(280, 40, 60, 25);
    Button1.setCaption("ok");
    BitBtn1.setBounds(280, 70, 90, 25);
    BitBtn1.setKind(kit::BitBtnKind::Ok);
    BitBtn1.setCaption("OK");
    BitBtn2.setBounds(280, 100, 90, 25);
    BitBtn2.setKind(kit::BitBtnKind::Cancel);
    BitBtn2.setCaption("CANCELA");
    Gauge1.setBounds(10, 130, 200, 20);
    Memo1.setBounds(10, 160, 200, 60);
    Memo1.setLines({"linha 1", "linha 2"});
    Image1.setBounds(220, 160, 48, 48);
    Image1.setPicture("sysinfo-logo");
    // Five pixels larger than Image1 on each side: 215 against 220 at the left, and 215 + 58 = 273
    // against 220 + 48 = 268 at the right.
    Bevel1.setBounds(215, 155, 58, 58);
    RadioGroup1.setBounds(280, 140, 120, 70);
    RadioGroup1.setCaption("Ordem");
    RadioGroup1.setItems({"Ascendente", "Descendente"});
    StringGrid1.setBounds(10, 230, 400, 90);

    // Keys are control names, with ".dbl" or ".change" added for the other events, so a double
    // click is counted apart from the single clicks around it. The handlers hold this, so the form
    // must stay where it was built.
    ListBox1.onClick = [this] { ++clicks["ListBox1"]; };
    ListBox1.onDblClick = [this] { ++clicks["ListBox1.dbl"]; };
    Edit1.onChange = [this] { ++clicks["Edit1.change"]; };
    Button1.onClick = [this] { ++clicks["Button1"]; };
    BitBtn1.onClick = [this] { ++clicks["BitBtn1"]; };
    BitBtn2.onClick = [this] { ++clicks["BitBtn2"]; };
    SpeedButton1.onClick = [this] { ++clicks["SpeedButton1"]; };
    SpeedButton1.onDblClick = [this] { ++clicks["SpeedButton1.dbl"]; };
    RadioGroup1.onClick = [this] { ++clicks["RadioGroup1"]; };
    StringGrid1.onClick = [this] { ++clicks["StringGrid1"]; };
    StringGrid1.onDblClick = [this] { ++clicks["StringGrid1.dbl"]; };
  }

  kit::Panel Panel1{*this, "Panel1"};
  // Takes Panel1 as its parent, so it must be declared after it: members are built in the order of
  // declaration.
  kit::SpeedButton SpeedButton1{*this, "SpeedButton1", &Panel1};
  kit::ListBox ListBox1{*this, "ListBox1"};
  kit::Edit Edit1{*this, "Edit1"};
  kit::MaskEdit MaskEdit1{*this, "MaskEdit1"};
  kit::Label Label1{*this, "Label1"};
  kit::Button Button1{*this, "Button1"};
  kit::BitBtn BitBtn1{*this, "BitBtn1"};
  kit::BitBtn BitBtn2{*this, "BitBtn2"};
  kit::Gauge Gauge1{*this, "Gauge1"};
  kit::Memo Memo1{*this, "Memo1"};
  kit::Image Image1{*this, "Image1"};
  kit::Bevel Bevel1{*this, "Bevel1"};
  kit::RadioGroup RadioGroup1{*this, "RadioGroup1"};
  kit::StringGrid StringGrid1{*this, "StringGrid1"};

  // An entry starts at 0 when first used, so a test may read a handler that has not run.
  std::map<std::string, int> clicks;
};

}  // namespace qav94::desktop::test
