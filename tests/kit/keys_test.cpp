// The keys a form answers (Enter, Esc, F1) and the order Tab visits its controls in.

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/chart_control.hpp"
#include "kit/edit.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/memo.hpp"
#include "kit/panel.hpp"
#include "kit/scripted_platform.hpp"
#include "kit/speed_button.hpp"
#include "test_form.hpp"

namespace qav94::kit {
namespace {

using test::Log;

class KeysTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Application app{platform};
  Log log;

  void SetUp() override { app.setTitle("qav94"); }

  void logClicks(Button& button) {
    button.onClick = [this, &button] { log.push_back(button.name()); };
  }
};

TEST_F(KeysTest, EscClosesAFormWithoutCancelButtonAsItsCloseBoxDoes) {
  class Summary : public Form {
   public:
    using Form::Form;
    BitBtn BitBtn1{*this, "BitBtn1"};
  };
  struct Case {
    const char* what;
    BorderStyle style;
    BorderIcons icons;
    bool closes;
  } const cases[] = {
      {"a dialog frame with a close box", BorderStyle::Dialog, {true, false, false}, true},
      {"no system menu, so no close box", BorderStyle::Dialog, {false, false, false}, false},
      {"no border at all", BorderStyle::None, {true, false, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Summary form{app, "FROTEIRO"};
    form.BitBtn1.setKind(BitBtnKind::Ok);
    logClicks(form.BitBtn1);
    form.setBorderStyle(c.style);
    form.setBorderIcons(c.icons);
    form.Show();
    form.pressEscape();
    EXPECT_EQ(form.visible(), !c.closes);
    EXPECT_TRUE(log.empty());  // the close box runs no button
  }
  // A cancel button takes Esc itself; greyed, it leaves the form open.
  Summary dialog{app, "FNIVEL"};
  dialog.setBorderStyle(BorderStyle::Dialog);
  dialog.setBorderIcons({true, false, false});
  dialog.BitBtn1.setKind(BitBtnKind::Cancel);
  dialog.Show();
  dialog.BitBtn1.onClick = [this, &dialog] {
    log.push_back("CANCELA");
    dialog.Close();
  };
  dialog.BitBtn1.setEnabled(false);
  dialog.pressEscape();
  EXPECT_TRUE(dialog.visible());
  dialog.BitBtn1.setEnabled(true);
  dialog.pressEscape();
  EXPECT_EQ(log, (Log{"CANCELA"}));
  EXPECT_FALSE(dialog.visible());
}

TEST_F(KeysTest, EnterGoesToTheFocusedButtonThenToTheControlsOwnButtonThenToTheDefault) {
  class Criteria : public Form {
   public:
    using Form::Form;
    ListBox ListBox2{*this, "ListBox2"};
    Edit Edit3{*this, "Edit3"};
    Button Button2{*this, "Button2"};
    BitBtn BitBtn1{*this, "BitBtn1"};
    Panel Panel1{*this, "Panel1"};
    SpeedButton SpeedButton6{*this, "SpeedButton6", &Panel1};
  } form{app, "FCRITERIO"};
  form.BitBtn1.setKind(BitBtnKind::Ok);
  logClicks(form.Button2);
  logClicks(form.BitBtn1);
  form.SpeedButton6.onClick = [this] { log.push_back("SpeedButton6"); };
  form.setEnterButton(form.ListBox2, form.Button2);

  form.ListBox2.setFocus();
  form.pressEnter();
  form.Edit3.setFocus();
  form.pressEnter();  // no button of its own: the default
  form.SpeedButton6.setFocus();
  form.pressEnter();  // a focused speed button takes Enter like a push button
  form.Button2.setEnabled(false);
  form.ListBox2.setFocus();
  form.pressEnter();  // its own button greyed: the default
  EXPECT_EQ(log, (Log{"Button2", "BitBtn1", "SpeedButton6", "BitBtn1"}));
}

TEST_F(KeysTest, F1ClicksTheHelpButtonOrOpensTheMainTopic) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("kit_keys_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "QAV.HLP", std::ios::binary) << "@topic ajuda Ajuda\r\ntexto\r\n";
  app.setHelpFile((folder / "QAV.HLP").string());
  app.setMainHelpContext("ajuda");

  class Window : public Form {
   public:
    using Form::Form;
    BitBtn BitBtn2{*this, "BitBtn2"};
    Panel Panel1{*this, "Panel1"};
    SpeedButton SpeedButton3{*this, "SpeedButton3", &Panel1};
  };
  Window dialog{app, "FRESULTADO"};
  dialog.BitBtn2.setKind(BitBtnKind::Help);
  logClicks(dialog.BitBtn2);
  dialog.pressHelp();

  Window toolbar{app, "fundo2"};
  toolbar.SpeedButton3.onClick = [this] { log.push_back("SpeedButton3"); };
  toolbar.setHelpButton(toolbar.SpeedButton3);
  toolbar.pressHelp();
  toolbar.Panel1.hide();
  toolbar.pressHelp();  // its help button out of reach: nothing, not another topic
  EXPECT_EQ(log, (Log{"BitBtn2", "SpeedButton3"}));
  EXPECT_TRUE(platform.events().empty());

  Window splash{app, "Form4"};  // no help button: the main topic
  splash.pressHelp();
  EXPECT_EQ(platform.events(), (std::vector<std::string>{"help " + app.helpFile() + " ajuda"}));
  std::filesystem::remove_all(folder);
}

TEST_F(KeysTest, TabGoesByRowsTopToBottomThenLeftToRightAndOkLastUnlessTheFormFixesTheOrder) {
  class Dialog : public Form {
   public:
    using Form::Form;
    BitBtn BitBtn1{*this, "BitBtn1"};  // created first, at the top right
    BitBtn BitBtn3{*this, "BitBtn3"};
    Label Label1{*this, "Label1"};
    ListBox ListBox1{*this, "ListBox1"};
    Panel Panel1{*this, "Panel1"};
    Button Button5{*this, "Button5", &Panel1};
    Edit Edit1{*this, "Edit1"};
    Memo Memo1{*this, "Memo1"};
    TChartControl Chart1{*this, "Chart1"};  // its menu is the keyboard's too
  } form{app, "FNIVEL"};
  form.BitBtn1.setBounds(540, 10, 80, 30);
  form.BitBtn1.setKind(BitBtnKind::Ok);
  form.BitBtn3.setBounds(450, 10, 80, 30);  // a custom glyph: not one of the closing buttons
  form.Label1.setBounds(16, 10, 200, 16);
  form.ListBox1.setBounds(16, 40, 200, 97);
  form.Panel1.setBounds(240, 20, 200, 100);
  form.Button5.setBounds(8, 30, 100, 30);  // at 50 on the form, beside the list
  form.Edit1.setBounds(16, 140, 100, 22);
  form.Memo1.setBounds(16, 140, 100, 22);
  form.Memo1.setTabStop(false);
  form.Chart1.setBounds(16, 170, 600, 300);
  // The panel's button is lower than the list's top but beside it: the same row.
  EXPECT_EQ(form.focusOrder(), (std::vector<Control*>{&form.BitBtn3, &form.ListBox1, &form.Button5, &form.Edit1,
                                                      &form.Chart1, &form.BitBtn1}));
  form.setFocusOrder({&form.Edit1, &form.BitBtn1});
  EXPECT_EQ(form.focusOrder(), (std::vector<Control*>{&form.Edit1, &form.BitBtn1}));
}

}  // namespace
}  // namespace qav94::kit
