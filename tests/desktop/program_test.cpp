/*
 * Drives the whole program through its Qt widgets and checks that windows and controls match the
 * kit forms behind them. Most tests hand their steps to runProgram, which runs them inside the
 * message loop and then ends the program; the exit button's test starts the loop itself, and the
 * check of all forms needs no loop. Clicks go to the widgets, and the results are read from both
 * sides: widget state and form state.
 */
#include <cstdlib>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "desktop/pictures.hpp"
#include "desktop/screen_fit.hpp"
#include "kit/bit_btn.hpp"
#include "kit/image.hpp"
#include "kit/speed_button.hpp"
#include "program_fixture.hpp"

namespace qav94::desktop::test {
namespace {

// The widget class that draws each control kind.
const char* widgetClassOf(kit::ControlKind kind) {
  // The names are matched with QObject::inherits, so a subclass of the named Qt class passes too.
  switch (kind) {
    case kit::ControlKind::ListBox:
      return "QListView";
    case kit::ControlKind::Edit:
    case kit::ControlKind::MaskEdit:
      return "QLineEdit";
    case kit::ControlKind::Label:
      return "QLabel";
    case kit::ControlKind::Button:
    case kit::ControlKind::BitBtn:
      return "QPushButton";
    case kit::ControlKind::SpeedButton:
      return "QToolButton";
    case kit::ControlKind::Memo:
      return "QPlainTextEdit";
    case kit::ControlKind::RadioGroup:
      return "QGroupBox";
    case kit::ControlKind::StringGrid:
      return "QTableView";
    case kit::ControlKind::Chart:
      return "QChartView";
    case kit::ControlKind::Panel:
      return "QFrame";
    // These kinds have no stock widget class to expect. They fall through to "QWidget", which any
    // widget satisfies, so for them the class check proves little more than that a view exists.
    case kit::ControlKind::Gauge:
    case kit::ControlKind::Image:
    case kit::ControlKind::Bevel:
      break;
  }
  return "QWidget";
}

// The picture a control shows, or empty.
std::string pictureOf(const kit::Control& control) {
  // The kind decides which static_cast is valid, so each case must name the class that reports
  // that kind. Kinds without a picture give an empty string, which the caller accepts.
  switch (control.kind()) {
    case kit::ControlKind::Image:
      return static_cast<const kit::Image&>(control).picture();
    case kit::ControlKind::SpeedButton:
      return static_cast<const kit::SpeedButton&>(control).glyph();
    case kit::ControlKind::BitBtn:
      return static_cast<const kit::BitBtn&>(control).glyph();
    default:
      return {};
  }
}

// Whether a window's frame is the area. Above a scale of 1, Qt rounds the window system's client
// area and frame margins to device-independent pixels apart (openbox's title bar of 19 pixels is
// 9.5 at 2x), so an edge of an exact frame may read one pixel off.
bool coversUpToScaling(const QRect& frame, const QRect& area, qreal devicePixelRatio) {
  const int slack = devicePixelRatio > 1 ? 1 : 0;
  // QMargins serves here only as a holder for four signed edge differences. With a frame top of 1
  // and an area top of 0, the top difference is 1: accepted at 2x, refused at 1x.
  const QMargins off(frame.left() - area.left(), frame.top() - area.top(), frame.right() - area.right(),
                     frame.bottom() - area.bottom());
  return std::abs(off.left()) <= slack && std::abs(off.top()) <= slack && std::abs(off.right()) <= slack &&
         std::abs(off.bottom()) <= slack;
}

TEST_F(ProgramTest, StartsWithTheBackdropAndTheSplashOnTopAndExecutaShowsTheToolbar) {
  const int exitCode = runProgram([this] {
    FormWindow& backdrop = windowOf(program.Form9);
    EXPECT_TRUE(backdrop.isVisible());
    EXPECT_TRUE(backdrop.isMaximized());
    EXPECT_TRUE(backdrop.windowFlags().testFlag(Qt::FramelessWindowHint));
    FormWindow& splash = windowOf(program.Form4);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.isActiveWindow());
    EXPECT_EQ(app.activeForm(), &program.Form4);
    // Centred on the screen, as the splash places itself; moved onto a screen smaller than it.
    const QRect centred((app.screenWidth() - program.Form4.width()) / 2,
                        (app.screenHeight() - program.Form4.height()) / 2, program.Form4.width(),
                        program.Form4.height());
    // QWidget::pos() of a top-level window includes its frame, so it is the frame's corner that is
    // compared with the fitted rectangle.
    EXPECT_EQ(splash.pos(), fittedInto(centred, QGuiApplication::primaryScreen()->availableGeometry()).topLeft());
    saveScreenshot(splash, QStringLiteral("splash"));

    goToToolbar();
    FormWindow& toolbar = windowOf(program.fundo2);
    EXPECT_TRUE(toolbar.isVisible());
    EXPECT_TRUE(toolbar.isMaximized());
    EXPECT_TRUE(toolbar.isActiveWindow());
    EXPECT_EQ(toolbar.windowTitle(), QStringLiteral("SAFRALIS DE 1994"));
    EXPECT_FALSE(toolbar.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(widgetAs<QToolButton>(program.fundo2.SpeedButton1).toolTip(), QStringLiteral("sai do sistema (Alt+S)"));
    // A window manager may apply the maximized geometry some time after the window reports itself
    // maximized, so the frame is polled rather than read once.
    EXPECT_TRUE(waitUntil([&] {
      return coversUpToScaling(toolbar.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry(),
                               toolbar.devicePixelRatio());
    }));
    saveScreenshot(toolbar, QStringLiteral("toolbar"));
  });
  EXPECT_EQ(exitCode, 0);
}

TEST_F(ProgramTest, EachOfTheSixteenFormsIsDrawnWithItsControls) {
  ASSERT_EQ(app.forms().size(), 16U);
  for (kit::Form* form : app.forms()) {
    FormWindow& window = windowOf(*form);
    EXPECT_EQ(window.windowTitle(), toQString(form->caption())) << form->name();
    for (kit::Control* control : form->controls()) {
      ControlView* view = window.viewOf(*control);
      // A fatal check, because the view is dereferenced on the next line.
      ASSERT_NE(view, nullptr) << form->name() << "." << control->name();
      QWidget& widget = view->widget();
      EXPECT_TRUE(widget.inherits(widgetClassOf(control->kind())))
          << form->name() << "." << control->name() << " is a " << widget.metaObject()->className();
      // isVisibleTo asks whether the widget would show if its window did. Plain isVisible would be
      // false for every control of a form that is not on screen, and this test shows none itself.
      EXPECT_EQ(widget.isVisibleTo(&window), control->showing()) << form->name() << "." << control->name();
      EXPECT_EQ(widget.isEnabled(), control->enabled()) << form->name() << "." << control->name();
      // Exact placement is required only of unaligned controls other than labels.
      // QWidget::geometry() is relative to the parent widget, as the control's left and top are
      // expected to be.
      if (control->align() == kit::Align::None && control->kind() != kit::ControlKind::Label) {
        EXPECT_EQ(widget.geometry(), QRect(control->left(), control->top(), control->width(), control->height()))
            << form->name() << "." << control->name();
      }
      const std::string picture = pictureOf(*control);
      EXPECT_TRUE(picture.empty() || isKnownPicture(picture))
          << form->name() << "." << control->name() << " shows the unknown picture " << picture;
    }
    saveScreenshot(window, QStringLiteral("form-") + toQString(form->name()));
  }
}

TEST_F(ProgramTest, TheExitButtonEndsTheProgramWithCodeZero) {
  bool clicked = false;
  // Queued by hand instead of through runProgram, which ends the program with code 0 itself and so
  // would hide a button that does nothing.
  QTimer::singleShot(0, [&] {
    settle();
    goToToolbar();
    // Set just before the click, so that a loop ending early with code 0 cannot pass for the
    // button's work.
    clicked = true;
    clickSpeedButton(program.fundo2.SpeedButton1);
  });
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(platform.quitCode(), 0);
}

TEST_F(ProgramTest, TheVariablesButtonWithoutAGeographicItemRefusesInAPlainBox) {
  runProgram([this] {
    goToToolbar();
    clickSpeedButton(program.fundo2.SpeedButton7);
    settle();
    // A refusal leaves the requested form hidden and the toolbar as the active form.
    EXPECT_FALSE(program.FVARIA.visible());
    EXPECT_EQ(app.activeForm(), &program.fundo2);
  });
  // Fatal on a wrong count, since the lines below index the first element of each list.
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0], QString::fromUtf8("Selecione primerio, o nivel geográfico"));
  EXPECT_EQ(boxCaptions[0], QStringLiteral("qav94"));
  EXPECT_EQ(boxIcons[0], QMessageBox::NoIcon);
}

TEST_F(ProgramTest, ThePresentationAndTheSystemInformationWindows) {
  runProgram([this] {
    clickButton(program.Form4.Button2);
    settle();
    FormWindow& presentation = windowOf(program.Form1);
    EXPECT_TRUE(presentation.isVisible());
    // The two memos act as pages: the first is shown on opening, and the speed button below brings
    // up the second.
    EXPECT_TRUE(widgetOf(program.Form1.Memo1).isVisible());
    EXPECT_FALSE(widgetOf(program.Form1.Memo2).isVisible());
    saveScreenshot(presentation, QStringLiteral("presentation"));
    clickSpeedButton(program.Form1.SpeedButton1);
    EXPECT_TRUE(widgetOf(program.Form1.Memo2).isVisible());
    saveScreenshot(presentation, QStringLiteral("presentation-page2"));

    // Reaches the toolbar by way of the presentation window, not by the splash button that
    // goToToolbar uses.
    clickButton(program.Form1.Button1);
    settle();
    EXPECT_TRUE(windowOf(program.fundo2).isVisible());
    bool shown = false;
    // Queued before the click that opens the window, because that click is expected to return only
    // once the window has closed. The steps therefore run inside the window's own loop, and the
    // captured local is still alive when they do.
    QTimer::singleShot(0, [&] {
      settle();
      FormWindow& information = windowOf(program.Form7);
      shown = information.isVisible();
      EXPECT_EQ(widgetAs<QLabel>(program.Form7.Label11).text(), toQString(program.Form7.Label11.caption()));
      saveScreenshot(information, QStringLiteral("system-information"));
      // Closes the window from within, which lets the click that opened it return.
      clickButton(program.Form7.BitBtn1);
    });
    clickSpeedButton(program.fundo2.SpeedButton2);
    // Proves that the queued steps ran while the window was up; had they not run by now, their
    // checks would have been skipped unnoticed.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(windowOf(program.Form7).isVisible());
  });
}

}  // namespace
}  // namespace qav94::desktop::test
