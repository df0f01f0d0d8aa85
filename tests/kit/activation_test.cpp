// The activation rule, modal loops, the dispatcher's error box and the Enter/Esc keys.

#include <stdexcept>
#include <system_error>

#include <gtest/gtest.h>

#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/error.hpp"
#include "kit/panel.hpp"
#include "kit/scripted_platform.hpp"
#include "test_form.hpp"
#include "text/encoding.hpp"

namespace qav94::kit {
namespace {

using test::Log;
using test::LoggingForm;

// A dialog with the usual buttons; their handlers log and close like the program's dialogs.
class Dialog : public LoggingForm {
 public:
  // The parameter hides the member function name() and has been moved from, so the handlers call
  // this->name(). They log before closing, which puts "FNIVEL.OK" ahead of "FNIVEL.Deactivate" in
  // the expected logs.
  Dialog(Application& app, std::string name, Log& log) : LoggingForm(app, std::move(name), log) {
    BitBtn1.setKind(BitBtnKind::Ok);
    BitBtn2.setKind(BitBtnKind::Cancel);
    BitBtn1.onClick = [this] {
      log_.push_back(this->name() + ".OK");
      Close();
    };
    BitBtn2.onClick = [this] {
      log_.push_back(this->name() + ".CANCELA");
      Close();
    };
    Button1.onClick = [this] { log_.push_back(this->name() + ".Button1"); };
  }

  Button Button1{*this, "Button1"};
  BitBtn BitBtn1{*this, "BitBtn1"};
  BitBtn BitBtn2{*this, "BitBtn2"};
};

// Four registered forms on a scripted platform, none of them shown yet. Two records are kept: log
// holds what the forms' own handlers saw, and platform.events() holds what the windows were told
// to do. Declaration order matters, because the forms refer to app and log and must be destroyed
// before them.
class ActivationTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Application app{platform};
  Log log;
  LoggingForm main{app, "Form9", log};
  Dialog toolbar{app, "fundo2", log};
  Dialog level{app, "FNIVEL", log};
  Dialog states{app, "FUFLIST", log};

  void SetUp() override {
    app.setTitle("qav94");
    for (Form* form : std::initializer_list<Form*>{&main, &toolbar, &level, &states}) app.registerForm(*form);
    // Registering runs the create handlers, which write to the log; clearing it lets the tests
    // start from an empty one.
    log.clear();
  }
};

// Uses an application of its own, since the fixture has already registered its forms and cleared
// their create entries. Registering the same form twice is refused.
TEST_F(ActivationTest, RegisteringRunsFormCreateInOrderAndTheFirstFormIsMain) {
  ScriptedPlatform otherPlatform;
  Application other{otherPlatform};
  Log created;
  LoggingForm first{other, "A", created};
  LoggingForm second{other, "B", created};
  other.registerForm(first);
  other.registerForm(second);
  EXPECT_EQ(created, (Log{"A.Create", "B.Create"}));
  EXPECT_EQ(other.mainForm(), &first);
  EXPECT_THROW(other.registerForm(first), Error);
}

// The log changes only when another form becomes active, and the old form's Deactivate comes
// before the new one's Activate. Showing a form that is already visible raises its window instead,
// hence "raise Form9" with no log entry beside it.
TEST_F(ActivationTest, ShowActivatesOnceAndDeactivatesThePreviousForm) {
  main.Show();
  main.Show();  // already active: no second activation
  toolbar.Show();
  main.BringToFront();
  EXPECT_EQ(log, (Log{"Form9.Activate", "Form9.Deactivate", "fundo2.Activate", "fundo2.Deactivate", "Form9.Activate"}));
  EXPECT_EQ(app.activeForm(), &main);
  EXPECT_EQ(platform.events(), (std::vector<std::string>{"show Form9", "raise Form9", "show fundo2", "raise Form9"}));
}

// The box leaves the active form as it was: two boxes from the handler add neither a Deactivate
// nor an Activate to the log. This matters for forms that do work in their activation handler,
// which would otherwise run again after each message.
TEST_F(ActivationTest, AMessageBoxFromAHandlerDoesNotRunActivationAgain) {
  toolbar.Button1.onClick = [this] { app.messageBox("Selecione primerio, o nivel geografico"); };
  toolbar.Show();
  toolbar.Button1.click();
  toolbar.Button1.click();
  EXPECT_EQ(log, (Log{"fundo2.Activate"}));
  ASSERT_EQ(platform.messages().size(), 2u);
  EXPECT_EQ(platform.messages()[0].kind, MessageKind::Plain);
  EXPECT_EQ(platform.messages()[0].caption, "qav94");
  EXPECT_EQ(app.activeForm(), &toolbar);
}

TEST_F(ActivationTest, ClosingAModalFormReactivatesTheFormThatOpenedIt) {
  toolbar.Show();
  // The script stands in for the user and runs inside ShowModal, so it must be set before that
  // call.
  platform.onModal("FNIVEL", [](Form& form) { static_cast<Dialog&>(form).BitBtn1.click(); });
  const ModalResult result = level.ShowModal();
  EXPECT_EQ(result, ModalResult::Cancel);  // closed by Close(), not by a modal result
  // The opener is deactivated when the dialog appears and activated again once it is gone. The
  // platform events show no second "show fundo2", because that window stayed visible throughout.
  EXPECT_EQ(log, (Log{"fundo2.Activate", "fundo2.Deactivate", "FNIVEL.Activate", "FNIVEL.OK", "FNIVEL.Deactivate",
                      "fundo2.Activate"}));
  EXPECT_EQ(app.activeForm(), &toolbar);
  EXPECT_FALSE(level.visible());
  EXPECT_EQ(platform.events(), (std::vector<std::string>{"show fundo2", "modal FNIVEL", "hide FNIVEL"}));
}

// Follows activation through three layers: a modal dialog, a modeless list opened from it, and a
// second modal loop started inside the first. When a layer closes, activation must return to
// FNIVEL, the dialog beneath it.
TEST_F(ActivationTest, ModalLoopsNestAndAModelessWindowReturnsToTheDialogBelow) {
  toolbar.Show();
  // The level dialog shows the state list modelessly; its OK hides it and returns to FNIVEL.
  level.Button1.onClick = [this] { states.Show(); };
  platform.onModal("FNIVEL", [this](Form&) {
    level.Button1.click();
    EXPECT_EQ(app.activeForm(), &states);
    states.BitBtn1.click();
    EXPECT_EQ(app.activeForm(), &level);
    // A nested modal loop inside this one; its script leaves it open.
    platform.onModal("fundo2", [](Form&) {});
    // ShowModal refuses a visible form, so the toolbar has to be closed first. It is not the
    // active form at this point, so closing it logs nothing.
    toolbar.Close();
    // The empty script returns with the form still open; the platform then closes it, seen as
    // "autoclose fundo2", and the result is Cancel.
    EXPECT_EQ(toolbar.ShowModal(), ModalResult::Cancel);
    EXPECT_EQ(app.activeForm(), &level);
    level.pressEscape();
  });
  level.ShowModal();
  EXPECT_EQ(log, (Log{"fundo2.Activate", "fundo2.Deactivate", "FNIVEL.Activate", "FNIVEL.Deactivate",
                      "FUFLIST.Activate", "FUFLIST.OK", "FUFLIST.Deactivate", "FNIVEL.Activate",
                      // the toolbar closes (it was not active), then opens modally on top
                      "FNIVEL.Deactivate", "fundo2.Activate", "fundo2.Deactivate", "FNIVEL.Activate", "FNIVEL.CANCELA",
                      "FNIVEL.Deactivate"}));
  EXPECT_EQ(app.activeForm(), nullptr);  // the toolbar was closed inside: no form is left visible
  EXPECT_EQ(platform.events(),
            (std::vector<std::string>{"show fundo2", "modal FNIVEL", "show FUFLIST", "hide FUFLIST", "hide fundo2",
                                      "modal fundo2", "autoclose fundo2", "hide fundo2", "hide FNIVEL"}));
}

// windowActivated reports that the user has switched windows. It does nothing for the form that is
// already active, nor for a hidden one: FNIVEL never appears in the log.
TEST_F(ActivationTest, ReturningToAWindowByTheUserActivatesItAgain) {
  toolbar.Show();
  states.Show();
  app.windowActivated(toolbar);
  app.windowActivated(toolbar);  // already active
  app.windowActivated(states);
  level.Close();
  app.windowActivated(level);  // a hidden window cannot be activated
  EXPECT_EQ(log, (Log{"fundo2.Activate", "fundo2.Deactivate", "FUFLIST.Activate", "FUFLIST.Deactivate",
                      "fundo2.Activate", "fundo2.Deactivate", "FUFLIST.Activate"}));
}

// The drop handler moves whatever it is given, so the check in FormDragOver is what protects the
// button. Button1 keeps its starting position at 0 while the panel moves to 120, 300.
TEST_F(ActivationTest, ADroppedPanelMovesOnlyWhenTheFormAcceptsIt) {
  class Toolbar : public Form {
   public:
    using Form::Form;
    bool FormDragOver(const Control& source, int, int) override { return source.kind() == ControlKind::Panel; }
    void FormDragDrop(Control& source, int x, int y) override {
      source.setLeft(x);
      source.setTop(y);
    }
    Panel Panel1{*this, "Panel1"};
    Button Button1{*this, "Button1"};
  } bar{app, "bar"};
  bar.userDrop(bar.Panel1, 120, 300);
  bar.userDrop(bar.Button1, 50, 60);
  EXPECT_EQ(bar.Panel1.left(), 120);
  EXPECT_EQ(bar.Panel1.top(), 300);
  EXPECT_EQ(bar.Button1.left(), 0);
}

// With no script the modal loop ends at once with Cancel, so a test cannot hang on a dialog it did
// not expect. Activation still goes back to the opener.
TEST_F(ActivationTest, AnUnscriptedModalFormClosesAtOnceAndAVisibleOneIsRefused) {
  toolbar.Show();
  EXPECT_EQ(level.ShowModal(), ModalResult::Cancel);
  EXPECT_FALSE(level.visible());
  EXPECT_EQ(app.activeForm(), &toolbar);
  EXPECT_THROW(toolbar.ShowModal(), Error);
}

// Setting the result inside the handler hides the form at once, before the script has returned,
// and ShowModal then hands back that value instead of the Cancel that Close() gives.
TEST_F(ActivationTest, AModalResultClosesTheModalForm) {
  level.BitBtn1.onClick = [this] { level.setModalResult(ModalResult::Ok); };
  platform.onModal("FNIVEL", [this](Form&) {
    level.BitBtn1.click();
    EXPECT_FALSE(level.visible());
  });
  EXPECT_EQ(level.ShowModal(), ModalResult::Ok);
}

// Three kinds of exception are thrown from a click handler: the kit's own Error, a plain int and a
// system error. None may leave click(), and each must give one message box, after which the next
// click works as usual.
TEST_F(ActivationTest, AnExceptionEndsItsHandlerIsReportedAndTheProgramGoesOn) {
  std::vector<std::string> steps;
  toolbar.Button1.onClick = [&] {
    steps.push_back("before");
    toolbar.BitBtn1.setCaption("x");
    throw Error(text::ansi("Índice de lista fora dos limites (0)"));
    steps.push_back("after");  // never reached
  };
  toolbar.Button1.click();
  // An int carries no text, so the dispatcher has to supply some; the check below asks only that
  // the box is not empty.
  toolbar.Button1.onClick = [] { throw 42; };
  toolbar.Button1.click();
  // A system error's English text stays out of the box: its cause is told in Portuguese.
  toolbar.Button1.onClick = [] {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  };
  toolbar.Button1.click();
  toolbar.Button1.onClick = [&] { steps.push_back("next click"); };
  toolbar.Button1.click();
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "next click"}));
  ASSERT_EQ(platform.messages().size(), 3u);
  EXPECT_EQ(platform.messages()[0].kind, MessageKind::Error);
  EXPECT_EQ(platform.messages()[0].caption, "qav94");
  EXPECT_EQ(platform.messages()[0].text, text::ansi("Índice de lista fora dos limites (0)"));
  EXPECT_FALSE(platform.messages()[1].text.empty());
  EXPECT_EQ(platform.messages()[2].text, text::ansi("Falha do sistema: recurso temporariamente indisponível."));
  // Errors in activation handlers are reported the same way.
  class FailingForm : public Form {
   public:
    using Form::Form;
    // A failing activation handler does not undo the activation: the error is reported and the
    // form is still the active one.
    void FormActivate() override { throw std::runtime_error("ativação"); }
  } failing{app, "Form2"};
  failing.Show();
  EXPECT_EQ(platform.messages().back().text, "ativação");
  EXPECT_EQ(app.activeForm(), &failing);
}

// Four key presses give three log entries, as Enter does nothing while the default button is
// disabled. With the focus on Button1, Enter goes to that button instead of the default one.
TEST_F(ActivationTest, EnterAndEscClickTheDefaultAndCancelButtons) {
  level.pressEnter();
  level.pressEscape();
  level.BitBtn1.setEnabled(false);
  level.pressEnter();  // a greyed default button does nothing
  level.Button1.setFocus();
  level.pressEnter();  // a focused push button takes Enter
  EXPECT_EQ(log, (Log{"FNIVEL.OK", "FNIVEL.CANCELA", "FNIVEL.Button1"}));
}

// The button itself stays visible and enabled throughout; the state of its parent panel alone
// blocks the first two clicks, so one of the three counts.
TEST_F(ActivationTest, ButtonsInAHiddenOrDisabledPanelCannotBeClicked) {
  class Toolbar : public Form {
   public:
    using Form::Form;
    Panel Panel1{*this, "Panel1"};
    Button SpeedButton4{*this, "SpeedButton4", &Panel1};
  } bar{app, "bar"};
  int clicks = 0;
  bar.SpeedButton4.onClick = [&] { ++clicks; };
  bar.Panel1.hide();
  bar.SpeedButton4.click();
  bar.Panel1.show();
  bar.Panel1.setEnabled(false);
  bar.SpeedButton4.click();
  bar.Panel1.setEnabled(true);
  bar.SpeedButton4.click();
  EXPECT_EQ(clicks, 1);
}

// The exit code is set before the loop starts, so "quit 3" comes ahead of "show Form9". run()
// still shows the main form, then returns the stored code at once. The click also works on a
// toolbar that was never shown.
TEST_F(ActivationTest, RunShowsTheMainFormAndReturnsTheExitCode) {
  toolbar.Button1.onClick = [this] { app.terminate(3); };
  toolbar.Button1.click();
  EXPECT_EQ(app.run(), 3);
  EXPECT_EQ(log, (Log{"Form9.Activate"}));
  EXPECT_EQ(platform.events(), (std::vector<std::string>{"quit 3", "show Form9"}));
}

// The three framed styles take 640 - 632 = 8 off the width and 461 - 437 = 24 off the height; a
// form with no border loses nothing.
TEST_F(ActivationTest, ClientSizeIsTheOuterSizeLessTheFrame) {
  struct Case {
    BorderStyle style;
    int clientWidth, clientHeight;
  };
  const Case cases[] = {{BorderStyle::None, 640, 461},
                        {BorderStyle::Single, 632, 437},
                        {BorderStyle::Dialog, 632, 437},
                        {BorderStyle::Sizeable, 632, 437}};
  for (const Case& c : cases) {
    level.setBorderStyle(c.style);
    level.setBounds(0, 0, 640, 461);
    EXPECT_EQ(level.clientWidth(), c.clientWidth);
    EXPECT_EQ(level.clientHeight(), c.clientHeight);
    // The reverse direction: asking for a client area of 640 by 461 must enlarge a framed form to
    // 648 by 485.
    level.setClientSize(640, 461);
    EXPECT_EQ(level.width(), 640 + 640 - c.clientWidth);
    EXPECT_EQ(level.height(), 461 + 461 - c.clientHeight);
  }
}

}  // namespace
}  // namespace qav94::kit
