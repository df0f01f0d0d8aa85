// Change notification, inherited looks and the smaller controls.

#include <functional>

#include <gtest/gtest.h>

#include "kit/bit_btn.hpp"
#include "kit/gauge.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/memo.hpp"
#include "kit/panel.hpp"
#include "kit/radio_group.hpp"
#include "kit/scripted_platform.hpp"
#include "kit/speed_button.hpp"
#include "test_form.hpp"

namespace qav94::kit {
namespace {

// Eight controls register on the form in the order declared here, which gives the next one created
// tab order 8. Panel1 has to come before SpeedButton4, which takes it as parent. A control added
// or moved here changes what the registration test at the end expects.
class ControlsTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Application app{platform};
  test::Log log;
  test::LoggingForm form{app, "fundo2", log};
  Panel panel{form, "Panel1"};
  SpeedButton speed{form, "SpeedButton4", &panel};
  Label label{form, "Label1"};
  ListBox list{form, "ListBox1"};
  Gauge gauge{form, "Gauge1"};
  RadioGroup radio{form, "RadioGroup1"};
  Memo memo{form, "Memo1"};
  BitBtn bitBtn{form, "BitBtn1"};
};

TEST_F(ControlsTest, EverySetterNotifiesOnceAndAnEqualValueNotNotAtAll) {
  struct Case {
    const char* what;
    Control* control;
    Change change;
    std::function<void()> set;
  };
  // clang-format off
  const Case cases[] = {
      {"bounds", &label, Change::Geometry, [this] { label.setBounds(1, 2, 3, 4); }},
      {"left", &label, Change::Geometry, [this] { label.setLeft(9); }},
      {"visible", &label, Change::Visibility, [this] { label.hide(); }},
      {"enabled", &label, Change::Enabled, [this] { label.setEnabled(false); }},
      {"caption", &label, Change::Text, [this] { label.setCaption("SAFRALIS DE 1994"); }},
      {"font", &label, Change::Style, [this] { label.setFont({"Times New Roman", 19, true}); }},
      {"cursor", &speed, Change::Style, [this] { speed.setCursor(Cursor::HourGlass); }},
      {"hint", &speed, Change::Style, [this] { speed.setHint("sai do sistema"); }},
      {"items", &radio, Change::Items, [this] { radio.setItems({"ASCENDENTE", "DESCENDENTE"}); }},
      {"checked", &radio, Change::Selection, [this] { radio.setItemIndex(1); }},
      {"lines", &memo, Change::Text, [this] { memo.setLines({"a", "b"}); }},
      {"progress", &gauge, Change::Progress, [this] { gauge.setProgress(10); }},
      {"highlight", &list, Change::Selection, [this] { list.setItemIndex(0); }},
  };
  // clang-format on
  list.add("A");
  // The cases run in table order on shared controls, and some lean on earlier steps: checking item
  // 1 needs the two items set just before it, and highlighting row 0 needs the "A" added to the
  // list.
  for (const Case& c : cases) {
    int told = 0;
    const ObserverId id = c.control->observe([&](const Control& control, Change change) {
      EXPECT_EQ(&control, c.control);
      EXPECT_EQ(change, c.change) << c.what;
      ++told;
    });
    // The first call changes the value and has to notify once. The second sets the same value
    // again and has to stay silent, so the count ends at 1.
    c.set();
    c.set();
    EXPECT_EQ(told, 1) << c.what;
    // The observer holds references to locals of this pass. Left in place, it would be called by
    // the next case on the same control, after those locals are gone.
    c.control->unobserve(id);
  }
}

TEST_F(ControlsTest, AnObserverMayRemoveItselfWhileBeingTold) {
  int first = 0;
  int second = 0;
  // Declared ahead of the observer because the lambda captures it by reference; it gets its real
  // value when observe returns, before the first change calls the lambda.
  ObserverId self = 0;
  self = label.observe([&](const Control&, Change) {
    ++first;
    // The lambda goes on to use its captures after removing itself, so the control has to keep the
    // running callable alive until it returns.
    label.unobserve(self);
    label.observe([&](const Control&, Change) { ++second; });
  });
  label.setCaption("a");
  label.setCaption("b");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);  // added during the first change, told only of the second
}

TEST_F(ControlsTest, FontAndColourComeFromTheParentUntilSet) {
  const Font bold{"System", 13, true};
  int labelStyles = 0;
  int speedStyles = 0;
  // The comparison adds 1 for a style change and 0 for another kind.
  label.observe([&](const Control&, Change change) { labelStyles += change == Change::Style; });
  speed.observe([&](const Control&, Change change) { speedStyles += change == Change::Style; });

  form.setFont(bold);
  form.setColor(Color::teal);
  EXPECT_EQ(label.font(), bold);
  EXPECT_EQ(speed.font(), bold);  // through its panel
  EXPECT_EQ(label.color(), Color::teal);
  EXPECT_EQ(speed.color(), Color::buttonFace);  // a button has its own face
  // The label hears of both the font and the colour. The speed button hears only of the font,
  // since the form's colour does not reach its own face.
  EXPECT_EQ(labelStyles, 2);
  EXPECT_EQ(speedStyles, 1);

  const Font times{"Times New Roman", 15, true, Color::navy};
  label.setFont(times);
  // The label now has its own font, so this neither changes nor notifies it: its count stays at 3,
  // the third being its own setFont. The speed button still follows the form.
  form.setFont(Font{});
  EXPECT_EQ(label.font(), times);
  EXPECT_EQ(speed.font(), Font{});
  EXPECT_EQ(labelStyles, 3);
}

TEST_F(ControlsTest, GaugeKeepsWithinItsMaximumAndPaintsEveryChangeAtOnce) {
  gauge.addProgress(10);
  gauge.addProgress(10);
  gauge.addProgress(0);  // no change, no paint
  // 20 + 200 is cut to the maximum, still 100 here, and the cut value is what gets painted.
  gauge.addProgress(200);
  gauge.setProgress(-5);
  // Raising the maximum leaves the progress at 0 and adds no repaint to the list below.
  gauge.setMaxValue(4923);
  gauge.setProgress(50);
  // 50 of 4923 is 1.02 percent, given as a whole number.
  EXPECT_EQ(gauge.percentDone(), 1);
  gauge.setMaxValue(20);  // the progress comes down to the new maximum
  EXPECT_EQ(gauge.progress(), 20);
  std::vector<int> painted;
  for (const auto& repaint : platform.repaints()) {
    EXPECT_EQ(repaint.control, "Gauge1");
    painted.push_back(repaint.progress);
  }
  EXPECT_EQ(painted, (std::vector<int>{10, 20, 100, 0, 50, 20}));
}

TEST_F(ControlsTest, BitButtonKindsGiveGlyphDefaultAndCancelButKeepTheCaption) {
  // Set before the kind, so that a kind replacing the caption would show below.
  bitBtn.setCaption("CANCELA");
  EXPECT_EQ(bitBtn.glyph(), "");
  bitBtn.setKind(BitBtnKind::Cancel);
  EXPECT_TRUE(bitBtn.isCancel());
  EXPECT_FALSE(bitBtn.isDefault());
  EXPECT_EQ(bitBtn.glyph(), "cancel");
  EXPECT_EQ(bitBtn.caption(), "CANCELA");
  BitBtn ok{form, "BitBtn2"};
  ok.setKind(BitBtnKind::Ok);
  EXPECT_TRUE(ok.isDefault());
  EXPECT_EQ(ok.glyph(), "ok");
  BitBtn help{form, "BitBtn3"};
  help.setKind(BitBtnKind::Help);
  // Help gives only its glyph; it answers to neither the default nor the cancel role.
  EXPECT_FALSE(help.isDefault() || help.isCancel());
  EXPECT_EQ(help.glyph(), "help");
}

TEST_F(ControlsTest, SpeedButtonClickAndDoubleClickRunTheirOwnHandlers) {
  test::Log seen;
  speed.onClick = [&] { seen.push_back("click"); };
  speed.onDblClick = [&] { seen.push_back("dblclick"); };
  speed.click();
  // A double click adds only its own entry, with no further "click" before it.
  speed.doubleClick();
  speed.setEnabled(false);
  speed.click();
  EXPECT_EQ(seen, (test::Log{"click", "dblclick"}));
}

TEST_F(ControlsTest, RadioGroupChecksOnlyExistingItemsAndTellsUserChoices) {
  radio.setItems({"ASCENDENTE", "DESCENDENTE"});
  EXPECT_EQ(radio.itemIndex(), -1);
  radio.setItemIndex(0);
  // With two items, index 2 is out of range: it clears the choice to -1 and does not keep the
  // earlier 0.
  radio.setItemIndex(2);
  EXPECT_EQ(radio.itemIndex(), -1);
  int clicks = 0;
  radio.onClick = [&] { ++clicks; };
  radio.setItemIndex(0);  // a program change runs no handler
  // Unlike setItemIndex, this stands for the user's choice, so it both moves the check and runs
  // onClick.
  radio.userSelect(1);
  EXPECT_EQ(radio.itemIndex(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ControlsRegisterInCreationOrderAndLeaveWhenDestroyed) {
  {
    Label extra{form, "Label9"};
    EXPECT_EQ(form.controls().back(), &extra);
    EXPECT_EQ(extra.tabOrder(), 8);
    // Gives the form a focused control that is about to go. Its destruction at the end of the
    // scope has to clear the focus as well as the registration, or the form would keep a dangling
    // pointer.
    extra.setFocus();
  }
  EXPECT_EQ(form.findControl("Label9"), nullptr);
  EXPECT_EQ(form.focusedControl(), nullptr);
  EXPECT_EQ(form.findControl("Panel1"), &panel);
  EXPECT_EQ(form.controls().front(), &panel);
}

}  // namespace
}  // namespace qav94::kit
