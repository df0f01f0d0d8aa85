#include <QAbstractButton>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "desktop/drag_source.hpp"
#include "desktop/message_box.hpp"
#include "desktop/screen_fit.hpp"
#include "desktop/window_frame.hpp"
#include "desktop_fixture.hpp"
#include "kit/button.hpp"
#include "kit/panel.hpp"
#include "text/encoding.hpp"

namespace qav94::desktop::test {
namespace {

TEST(WindowFrame, BorderStylesAndIconsBecomeWindowFlags) {
  struct Case {
    kit::BorderStyle style;
    kit::BorderIcons icons;
    bool frameless, closeBox, minimize, maximize;
  };
  const Case cases[] = {
      {kit::BorderStyle::None, {true, true, true}, true, false, false, false},
      {kit::BorderStyle::Sizeable, {true, true, true}, false, true, true, true},
      {kit::BorderStyle::Single, {true, false, false}, false, true, false, false},
      {kit::BorderStyle::Dialog, {true, true, true}, false, true, false, false},
      // No system menu: no close box, and no minimise or maximise either.
      {kit::BorderStyle::Sizeable, {false, true, true}, false, false, false, false},
  };
  for (const Case& c : cases) {
    const Qt::WindowFlags flags = windowFlagsFor(c.style, c.icons);
    const int at = static_cast<int>(&c - cases);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless) << at;
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox) << at;
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << at;
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize) << at;
  }
}

// Where the window manager draws the boxes by the window type: only a form with neither minimise
// nor maximise box changes, to the toolbar type, or, maximised without a close box, to no title bar.
TEST(WindowFrame, FormsWithoutMinimiseAndMaximiseBoxesAreTypedForAWindowManagerThatDrawsByType) {
  using enum TypedFrame;
  constexpr auto normal = kit::WindowState::Normal, maximised = kit::WindowState::Maximized;
  const struct {
    kit::BorderStyle style;
    kit::BorderIcons icons;
    kit::WindowState state;
    TypedFrame typed;
  } cases[] = {
      {kit::BorderStyle::Dialog, {true, false, false}, normal, ToolbarType},            // the dialogs
      {kit::BorderStyle::Dialog, {false, false, false}, normal, ToolbarType},           // small windows
      {kit::BorderStyle::Sizeable, {false, false, false}, maximised, WithoutTitleBar},  // the toolbar
      {kit::BorderStyle::Sizeable, {true, false, false}, maximised, AsFlags},           // keeps its close box
      {kit::BorderStyle::Sizeable, {true, true, true}, normal, AsFlags},
      {kit::BorderStyle::Single, {true, true, false}, normal, AsFlags},
      {kit::BorderStyle::None, {false, false, false}, maximised, AsFlags},  // the backdrop
  };
  for (const auto& c : cases) {
    EXPECT_EQ(typedFrameFor(c.style, c.icons, c.state), c.typed) << static_cast<int>(&c - cases);
  }
}

TEST(ScreenFit, AWindowIsMovedInFromTheEdgesItCrossesAndShrunkWhenLarger) {
  const QRect screen(0, 0, 1024, 768);
  const struct {
    QRect frame, fitted;
  } cases[] = {
      {{100, 100, 668, 492}, {100, 100, 668, 492}},  // inside: stays
      {{400, 400, 668, 492}, {356, 276, 668, 492}},  // off the bottom and the right edge
      {{-50, -20, 300, 200}, {0, 0, 300, 200}},      // off the top left
      {{10, 10, 1200, 900}, {0, 0, 1024, 768}},      // larger than the screen
      {{500, 0, 1100, 300}, {0, 0, 1024, 300}},
  };
  for (const auto& c : cases) EXPECT_EQ(fittedInto(c.frame, screen), c.fitted) << c.frame.x() << "," << c.frame.y();
  EXPECT_EQ(fittedInto({1700, 500, 300, 200}, QRect(1024, 0, 800, 600)),
            QRect(1524, 400, 300, 200));  // a second screen
}

class WindowTest : public DesktopTest {
 protected:
  FormWindow& windowOf(kit::Form& form) { return platform.windowOf(form); }

  CountingForm first{app, "Primeiro"};
  CountingForm second{app, "Segundo"};
};

TEST_F(WindowTest, TheScreenIsTheAvailableAreaOfThePrimaryScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(app.screenWidth(), area.width());
  EXPECT_EQ(app.screenHeight(), area.height());
}

TEST_F(WindowTest, AWindowSitsWhereTheFormSaysWithTheFormsClientSize) {
  first.setCaption(text::ansi("SISTEMA QAV94"));
  first.Show();
  settle();
  FormWindow& window = windowOf(first);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("SISTEMA QAV94"));
  EXPECT_EQ(window.size(), QSize(292, 176));
  EXPECT_EQ(window.pos(), QPoint(40, 30) + QGuiApplication::primaryScreen()->availableGeometry().topLeft());
  // Placing itself on activation, a form moves its window.
  first.setLeft(100);
  first.setClientSize(200, 100);
  EXPECT_EQ(window.x(), 100);
  EXPECT_EQ(window.size(), QSize(200, 100));
}

// A list window places itself each time it is activated, first when it has just been shown and
// the window system may not yet have told the size of its frame.
class SelfPlacingForm : public CountingForm {
 public:
  using CountingForm::CountingForm;
  void FormActivate() override {
    CountingForm::FormActivate();
    setLeft(40);
    setTop(206);
  }
};

// Where a window's frame goes when its form puts it at place: there, moved onto a screen too small
// for it (1024x768 at a scale factor of 2 is 512x384).
QPoint frameTopLeftFor(QPoint place, const QWidget& window) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  return fittedInto(QRect(area.topLeft() + place, window.frameGeometry().size()), area).topLeft();
}

TEST_F(WindowTest, AFormPlacingItselfOnActivationHasItsFrameThereFromTheFirstShow) {
  SelfPlacingForm list(app, "Lista");
  list.Show();
  settle();
  FormWindow& window = windowOf(list);
  EXPECT_EQ(window.frameGeometry().topLeft(), frameTopLeftFor({40, 206}, window));
  first.Show();
  list.Show();
  settle();
  EXPECT_EQ(window.frameGeometry().topLeft(), frameTopLeftFor({40, 206}, window));
}

TEST_F(WindowTest, AWindowTheUserMovedHalfOffTheScreenIsPutBackWhenItsFormPlacesItself) {
  SelfPlacingForm list(app, "Lista");
  first.Show();
  list.Show();
  settle();
  FormWindow& window = windowOf(list);
  QTest::qWait(1100);  // the window system has settled the frame: a move now is the user's
  const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
  window.move(origin + QPoint(-250, 500));
  processEvents();
  // The user's move stands, and the form knows where the window went.
  EXPECT_LT(window.frameGeometry().left(), origin.x());
  EXPECT_EQ(QPoint(list.left(), list.top()), window.frameGeometry().topLeft() - origin);
  windowOf(first).activateWindow();
  ASSERT_TRUE(waitUntil([&] { return app.activeForm() == &first; }));
  windowOf(list).activateWindow();
  ASSERT_TRUE(waitUntil([&] { return app.activeForm() == &list; }));
  EXPECT_EQ(window.frameGeometry().topLeft(), frameTopLeftFor({40, 206}, window));
  // Shown again after a hiding, the same.
  QTest::qWait(1100);
  window.move(origin + QPoint(-250, 500));
  processEvents();
  list.Close();
  settle();
  list.Show();
  settle();
  EXPECT_EQ(window.frameGeometry().topLeft(), frameTopLeftFor({40, 206}, window));
}

TEST_F(WindowTest, AFormPlacedOffTheScreenIsMovedOntoIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  first.Show();
  first.setLeft(area.width() - 50);
  first.setTop(area.height() - 20);
  settle();
  EXPECT_TRUE(area.contains(windowOf(first).frameGeometry())) << windowOf(first).frameGeometry().x();
}

TEST_F(WindowTest, AMaximisedBorderlessFormCoversTheScreen) {
  first.setBorderStyle(kit::BorderStyle::None);
  first.setBorderIcons({false, false, false});
  first.setWindowState(kit::WindowState::Maximized);
  first.setColor(kit::Color::teal);
  first.Show();
  settle();
  FormWindow& window = windowOf(first);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(waitUntil([&] { return window.size() == QGuiApplication::primaryScreen()->availableSize(); }));
  EXPECT_EQ(window.grab().toImage().pixelColor(5, 5), QColor(0, 128, 128));
}

TEST_F(WindowTest, ShowingFormsActivatesEachOnceAndTheWindowSystemEchoRunsNothing) {
  app.dispatch([&] {
    first.Show();
    second.Show();
  });
  settle();
  EXPECT_EQ(first.activations, 1);
  EXPECT_EQ(first.deactivations, 1);
  EXPECT_EQ(second.activations, 1);
  EXPECT_TRUE(waitUntil([&] { return windowOf(second).isActiveWindow(); }));
  EXPECT_EQ(app.activeForm(), &second);
}

TEST_F(WindowTest, ClosingAMessageBoxDoesNotRunTheActivationAgain) {
  first.Show();
  settle();
  ASSERT_EQ(first.activations, 1);
  app.messageBox("Selecione um produto");
  settle();
  EXPECT_EQ(boxes, std::vector<QString>{QStringLiteral("Selecione um produto")});
  EXPECT_EQ(boxCaptions[0], QStringLiteral("qav94"));
  EXPECT_EQ(boxIcons[0], QMessageBox::NoIcon);
  EXPECT_EQ(first.activations, 1);
  EXPECT_TRUE(waitUntil([&] { return windowOf(first).isActiveWindow(); }));
  // The window system activating the active form's window again changes nothing either.
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(&windowOf(first), &activation);
  EXPECT_EQ(first.activations, 1);
}

TEST_F(WindowTest, TheUserReturningToAnotherWindowActivatesItsForm) {
  first.Show();
  second.Show();
  settle();
  ASSERT_EQ(first.activations, 1);
  windowOf(first).activateWindow();
  ASSERT_TRUE(waitUntil([&] { return first.activations == 2; }));
  EXPECT_EQ(second.deactivations, 1);
  EXPECT_EQ(app.activeForm(), &first);
}

TEST(MessageBox, IsWideEnoughForItsCaptionBesideTheTitleBarsButtons) {
  for (const QString& caption :
       {QStringLiteral("qav94"), QStringLiteral("SAFRALIS 1994 - uma legenda bem mais longa")}) {
    int width = 0;
    QFont title;
    runMessageBox(kit::MessageKind::Plain, caption, QStringLiteral("Digite um valor"), nullptr,
                  [&](const QMessageBox& box) {
                    width = box.width();
                    title = box.font();
                  });
    title.setBold(true);
    const QFontMetrics metrics(title);
    // The window manager's icon and buttons beside the caption: the box laid out for its text
    // alone left no room for "qav94" (a window manager cut it to "q...4").
    EXPECT_GE(width, metrics.horizontalAdvance(caption) + 7 * metrics.height()) << caption.toStdString();
  }
}

TEST_F(WindowTest, MessageBoxIconsFollowTheirKind) {
  first.Show();
  settle();
  app.informationBox("a");
  app.warningBox("b");
  platform.showMessage(kit::MessageKind::Error, "qav94", "c");
  EXPECT_EQ(boxIcons,
            (std::vector<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical}));
}

// "Sim" answers yes; Enter and Esc both answer "Não", the answer that changes nothing.
TEST_F(WindowTest, AQuestionIsAnsweredSimOrNao) {
  first.Show();
  settle();
  struct Case {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    bool yes;
  };
  const Case cases[] = {
      {"Sim", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
      {"Não", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
      {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
  };
  for (const Case& c : cases) {
    QStringList buttons;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    platform.watchMessageBoxes([&](QMessageBox& box) {
      for (const QAbstractButton* button : box.buttons()) buttons << button->text();
      caption = box.windowTitle();
      icon = box.icon();
      saveScreenshot(box, QStringLiteral("question"));
      c.answer(box);
    });
    EXPECT_EQ(app.questionBox(text::ansi("O arquivo /tmp/dados.TXT já existe. Deseja substituí-lo?")), c.yes) << c.what;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QString::fromUtf8("Não"), QStringLiteral("Sim")})) << c.what;
    EXPECT_EQ(caption, QStringLiteral("qav94"));
    EXPECT_EQ(icon, QMessageBox::Question);
  }
}

// A modal form that, while it runs, shows a list window beside itself.
class ModalForm : public CountingForm {
 public:
  ModalForm(kit::Application& app, kit::Form& list) : CountingForm(app, "Modal"), list_(list) {
    ShowList.setBounds(10, 10, 80, 25);
    ShowList.onClick = [this] { list_.Show(); };
  }
  kit::Button ShowList{*this, "ShowList"};

 private:
  kit::Form& list_;
};

class ButtonForm : public CountingForm {
 public:
  ButtonForm(kit::Application& app, std::string name) : CountingForm(app, std::move(name)) {
    Button1.setBounds(10, 10, 80, 25);
    Button1.onClick = [this] { ++clicks; };
  }
  kit::Button Button1{*this, "Button1"};
  int clicks = 0;
};

TEST_F(WindowTest, AModalFormBlocksTheWindowsOpenBeforeItAndNotThoseOpenedFromIt) {
  ButtonForm toolbar{app, "toolbar"};
  ButtonForm list{app, "list"};
  ModalForm modal{app, list};
  toolbar.Show();
  settle();
  bool ran = false;
  QTimer::singleShot(0, [&] {
    settle();
    QTest::mouseClick(&widgetAs<QPushButton>(modal.ShowList), Qt::LeftButton);
    settle();
    QTest::mouseClick(&widgetAs<QPushButton>(list.Button1), Qt::LeftButton);
    QTest::mouseClick(&widgetAs<QPushButton>(toolbar.Button1), Qt::LeftButton);
    // The window system handing the activation to the blocked window changes no form.
    const int before = toolbar.activations;
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&windowOf(toolbar), &activation);
    EXPECT_EQ(toolbar.activations, before);
    EXPECT_TRUE(modal.visible());
    ran = true;
    modal.Close();
  });
  modal.ShowModal();
  EXPECT_TRUE(ran);
  EXPECT_EQ(list.clicks, 1);
  EXPECT_EQ(toolbar.clicks, 0);
  QTest::mouseClick(&widgetAs<QPushButton>(toolbar.Button1), Qt::LeftButton);
  EXPECT_EQ(toolbar.clicks, 1);
  // Blocked windows keep their look.
  EXPECT_TRUE(widgetOf(toolbar.Button1).isEnabled());
}

// A window manager can minimise any window from its own menu or keys: a form without a minimise
// box comes back at once (a minimised modal form would leave every window dead), maximised when
// it is; one with the box stays down.
TEST_F(WindowTest, AFormWithoutAMinimiseOrMaximiseBoxStaysAsItsFormIs) {
  const auto minimise = [this](kit::Form& form) {
    windowOf(form).setWindowState(windowOf(form).windowState() | Qt::WindowMinimized);
  };
  first.setWindowState(kit::WindowState::Maximized);
  first.setBorderIcons({false, false, false});  // the toolbar window's frame
  first.Show();
  second.Show();  // a sizeable frame with every box
  settle();
  minimise(second);
  processEvents();
  EXPECT_TRUE(windowOf(second).isMinimized());
  minimise(first);
  ASSERT_TRUE(waitUntil([&] { return !windowOf(first).isMinimized(); }));
  EXPECT_TRUE(waitUntil([&] { return windowOf(first).isMaximized(); }));

  // Restored by the window manager's menu, the maximised form without a maximise box is
  // maximised again; one with the box stays as the user made it.
  second.setWindowState(kit::WindowState::Maximized);
  settle();
  ASSERT_TRUE(windowOf(second).isMaximized());
  windowOf(second).setWindowState(Qt::WindowNoState);
  windowOf(first).setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(waitUntil([&] { return windowOf(first).isMaximized(); }));
  EXPECT_FALSE(windowOf(second).isMaximized());

  CountingForm dialog{app, "RESULTADO"};
  dialog.setBorderStyle(kit::BorderStyle::Dialog);
  dialog.setBorderIcons({true, false, false});
  bool ran = false;
  QTimer::singleShot(0, [&] {
    settle();
    minimise(dialog);
    ran = waitUntil([&] { return !windowOf(dialog).isMinimized() && windowOf(dialog).isActiveWindow(); });
    dialog.Close();
  });
  dialog.ShowModal();
  EXPECT_TRUE(ran);
}

TEST_F(WindowTest, OnlyAFormWithASystemMenuClosesFromItsWindow) {
  first.Show();
  second.setBorderIcons({false, false, false});
  second.Show();
  settle();
  windowOf(second).close();
  EXPECT_TRUE(second.visible());
  EXPECT_TRUE(windowOf(second).isVisible());
  windowOf(first).close();
  EXPECT_FALSE(first.visible());
  EXPECT_FALSE(windowOf(first).isVisible());
}

// A form that takes panels dropped on it, as the toolbar window does.
class DropForm : public CountingForm {
 public:
  explicit DropForm(kit::Application& app) : CountingForm(app, "fundo") {
    Panel1.setBounds(0, 0, 100, 30);
    Panel1.setDragMode(kit::DragMode::Automatic);
  }
  bool FormDragOver(const kit::Control& source, int, int) override { return &source == &Panel1; }
  void FormDragDrop(kit::Control& source, int x, int y) override {
    source.setBounds(x, y, source.width(), source.height());
  }
  kit::Panel Panel1{*this, "Panel1"};
};

TEST_F(WindowTest, ADroppedPanelGoesWhereTheFormPutsIt) {
  DropForm form{app};
  form.Show();
  settle();
  QMimeData mime;
  mime.setData(controlDragFormat, QByteArray("fundo\nPanel1"));
  QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&windowOf(form), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragMoveEvent move(QPoint(60, 70), Qt::MoveAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&windowOf(form), &move);
  EXPECT_TRUE(move.isAccepted());
  QDropEvent drop(QPointF(60, 70), Qt::MoveAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&windowOf(form), &drop);
  EXPECT_EQ(widgetOf(form.Panel1).pos(), QPoint(60, 70));
  // A drag of another form's control is not this form's business.
  QMimeData foreign;
  foreign.setData(controlDragFormat, QByteArray("other\nPanel1"));
  QDragEnterEvent foreignEnter(QPoint(10, 10), Qt::MoveAction, &foreign, Qt::LeftButton, {});
  QApplication::sendEvent(&windowOf(form), &foreignEnter);
  EXPECT_FALSE(foreignEnter.isAccepted());
}

}  // namespace
}  // namespace qav94::desktop::test
