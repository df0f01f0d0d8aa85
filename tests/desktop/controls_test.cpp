/*
 * Drives the controls of a sample form in both directions. Changes made through the kit's controls
 * must show on the Qt widgets that draw them, and mouse or key input sent to the widgets must come
 * back as the kit's state and as handler runs. The form counts those runs by name in form.clicks,
 * and the counts add up over a test, so an expected number depends on the steps before it. The
 * fixture shows the form and lets it settle before a test body starts. The gauge tests extend that
 * fixture with a paint counter, because there the moment of drawing matters as well as the result.
 */
#include <chrono>
#include <thread>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "desktop/caption_fit.hpp"
#include "desktop/qt_color.hpp"
#include "sample_form.hpp"
#include "text/encoding.hpp"

namespace qav94::desktop::test {
namespace {

using text::ansi;

// GoogleTest builds a new fixture for each test, so clicks, texts and focus start afresh. The form
// is a member and already exists when the constructor body shows it.
class ControlsTest : public DesktopTest {
 protected:
  ControlsTest() {
    form.Show();
    settle();
  }

  QWidget& window() { return platform.windowOf(form); }

  // Built from the base class's app, which therefore exists before the form and is destroyed after
  // it.
  SampleForm form{app};
};

TEST_F(ControlsTest, EveryControlIsDrawnByAWidgetOfItsKindWhereTheKitPutsIt) {
  struct Case {
    // A reference suffices, since the controls belong to the fixture's form, which outlives the
    // table.
    const kit::Control& control;
    const char* widgetClass;
  };
  // The class is matched with inherits(), so a subclass passes too. For the gauge, the image and
  // the bevel, QWidget asks no more than that a widget draws them.
  const Case cases[] = {
      {form.SpeedButton1, "QToolButton"}, {form.ListBox1, "QListView"},     {form.Edit1, "QLineEdit"},
      {form.MaskEdit1, "QLineEdit"},      {form.Label1, "QLabel"},          {form.Button1, "QPushButton"},
      {form.BitBtn1, "QPushButton"},      {form.Memo1, "QPlainTextEdit"},   {form.RadioGroup1, "QGroupBox"},
      {form.StringGrid1, "QTableView"},   {form.Gauge1, "QWidget"},         {form.Image1, "QWidget"},
      {form.Bevel1, "QWidget"},           {form.Panel1, "QFrame"},
  };
  for (const Case& c : cases) {
    QWidget& widget = widgetOf(c.control);
    EXPECT_TRUE(widget.inherits(c.widgetClass)) << c.control.name() << " is a " << widget.metaObject()->className();
    EXPECT_EQ(widget.objectName(), toQString(c.control.name()));
    EXPECT_TRUE(widget.isVisible()) << c.control.name();
    // Alignment and the label's fitting to its text override the stored rectangle, so those
    // controls are left out here. The aligned panel and the label's geometry have their own
    // checks.
    if (c.control.align() == kit::Align::None && c.control.kind() != kit::ControlKind::Label) {
      EXPECT_EQ(widget.geometry(),
                QRect(c.control.left(), c.control.top(), c.control.width(), c.control.height()))
          << c.control.name();
    }
  }
  // The top-aligned panel spans the client area and holds its speed button.
  EXPECT_EQ(widgetOf(form.Panel1).geometry(), QRect(0, 0, window().width(), 34));
  EXPECT_EQ(widgetOf(form.SpeedButton1).parentWidget(), &widgetOf(form.Panel1));
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Amostra"));
  EXPECT_EQ(window().size(), QSize(form.clientWidth(), form.clientHeight()));
}

TEST_F(ControlsTest, WidgetsFollowTheKitsVisibilityEnabledStateAndText) {
  form.Label1.hide();
  // Disabling the panel is checked on its speed button: a Qt child counts as disabled while its
  // parent is, without its own flag changing.
  form.Panel1.setEnabled(false);
  form.Button1.setCaption("&Grava");
  form.Label1.setCaption("<b>Produtos</b>");
  // The empty middle line must survive: three lines join to a text with two line breaks in a row.
  form.Memo1.setLines({ansi("INFORMAÇÕES"), "", "fim"});
  EXPECT_FALSE(widgetOf(form.Label1).isVisible());
  EXPECT_FALSE(widgetOf(form.SpeedButton1).isEnabled());
  EXPECT_EQ(widgetAs<QPushButton>(form.Button1).text(), QStringLiteral("&Grava"));
  // Captions are text, never markup.
  EXPECT_EQ(widgetAs<QLabel>(form.Label1).textFormat(), Qt::PlainText);
  EXPECT_EQ(widgetAs<QPlainTextEdit>(form.Memo1).toPlainText(), QString::fromUtf8("INFORMAÇÕES\n\nfim"));
  form.Label1.show();
  EXPECT_TRUE(widgetOf(form.Label1).isVisible());
}

TEST_F(ControlsTest, ListClicksKeysAndDoubleClicksGoBackThroughTheList) {
  auto& list = widgetAs<QListView>(form.ListBox1);
  // visualRect() gives viewport coordinates, so the mouse events go to the viewport and not to the
  // list itself. Sent to the list, the same point could be off by its frame.
  const auto clickRow = [&list](int row, bool twice) {
    const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
    if (twice) {
      doubleClick(list.viewport(), at);
    } else {
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    }
  };
  clickRow(1, false);
  EXPECT_EQ(form.ListBox1.itemIndex(), 1);
  EXPECT_EQ(form.clicks["ListBox1"], 1);
  clickRow(1, false);  // the highlighted line again: still a click
  EXPECT_EQ(form.clicks["ListBox1"], 2);
  // An arrow key that moves the highlight counts as a click as well: row 1 becomes 2 and the count
  // goes from 2 to 3.
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(form.ListBox1.itemIndex(), 2);
  EXPECT_EQ(form.clicks["ListBox1"], 3);
  clickRow(0, true);
  EXPECT_EQ(form.ListBox1.itemIndex(), 0);
  EXPECT_EQ(form.clicks["ListBox1.dbl"], 1);

  // The program's own changes show without running the handler.
  const int clicksBefore = form.clicks["ListBox1"];
  form.ListBox1.setItemIndex(2);
  EXPECT_EQ(list.currentIndex().row(), 2);
  form.ListBox1.add("BAHIA");
  // Index -1 stands for no line: the highlight goes, while the three original lines and BAHIA
  // stay.
  form.ListBox1.setItemIndex(-1);
  EXPECT_EQ(list.model()->rowCount(), 4);
  EXPECT_FALSE(list.selectionModel()->hasSelection());
  EXPECT_EQ(form.clicks["ListBox1"], clicksBefore);
}

TEST_F(ControlsTest, AReadOnlyEditShowsItsStartAgainWhenTheFocusLeaves) {
  auto& edit = widgetAs<QLineEdit>(form.Edit1);
  form.Edit1.setReadOnly(true);
  form.Edit1.setText("AP-ARROZ(EM CASCA)(1)                              AP504 and more text past the box");
  EXPECT_EQ(edit.cursorPosition(), 0);  // a program text shows from its start
  // Qt gives a widget the keyboard focus only in an active window, so without this the hasFocus()
  // check below could fail.
  window().activateWindow();
  edit.setFocus(Qt::TabFocusReason);  // Tab selects all, the end in view
  processEvents();
  ASSERT_TRUE(edit.hasFocus());
  // Puts the cursor at the end without a selection. The text has then really left its start, and a
  // later position of 0 can only come from the focus leaving.
  edit.end(false);
  ASSERT_GT(edit.cursorPosition(), 0);
  widgetAs<QLineEdit>(form.MaskEdit1).setFocus(Qt::TabFocusReason);
  processEvents();
  EXPECT_EQ(edit.cursorPosition(), 0);
  EXPECT_FALSE(edit.hasSelectedText());
}

TEST_F(ControlsTest, TypingGoesBackThroughTheEdit) {
  auto& edit = widgetAs<QLineEdit>(form.Edit1);
  typeText(&edit, QString::fromUtf8("maçã"));
  EXPECT_EQ(form.Edit1.text(), ansi("maçã"));
  // One change per character typed: four characters, four runs.
  EXPECT_EQ(form.clicks["Edit1.change"], 4);

  form.Edit1.setText("ARROZ");
  EXPECT_EQ(edit.text(), QStringLiteral("ARROZ"));
  // Unlike the list's setItemIndex, a text set by the program runs the change handler too, once
  // for the whole text: 4 + 1 = 5.
  EXPECT_EQ(form.clicks["Edit1.change"], 5);

  // The length limit binds typing only: a longer program text shows whole.
  form.Edit1.setMaxLength(3);
  form.Edit1.setText("FEIJAO");
  EXPECT_EQ(edit.text(), QStringLiteral("FEIJAO"));
  // Six characters already exceed the limit of 3, so the key is refused, and the text is not cut
  // down to the limit either.
  QTest::keyClick(&edit, Qt::Key_X);
  EXPECT_EQ(form.Edit1.text(), "FEIJAO");
  form.Edit1.setText("");
  // From an empty field the limit lets three of the four letters in.
  QTest::keyClicks(&edit, QStringLiteral("SOJA"));
  EXPECT_EQ(form.Edit1.text(), "SOJ");

  // Selecting all and typing over it replaces the text, typed in order.
  form.Edit1.selectAll();
  EXPECT_EQ(edit.selectedText(), QStringLiteral("SOJ"));
  // The limit of 3 still holds, and replacing the selected three letters makes the room. If the
  // selection came back after the A, the B would replace it and only "B" would remain.
  QTest::keyClicks(&edit, QStringLiteral("AB"));
  EXPECT_EQ(form.Edit1.text(), "AB");
}

TEST_F(ControlsTest, TheMaskedEditTakesDigitsAndHoldsFifteenPositions) {
  auto& edit = widgetAs<QLineEdit>(form.MaskEdit1);
  QTest::keyClicks(&edit, QStringLiteral("12a3"));
  // The letter is dropped without using up a position: three digits and twelve blanks make the
  // fifteen.
  EXPECT_EQ(form.MaskEdit1.text(), "123" + std::string(12, ' '));
  EXPECT_EQ(edit.text(), QStringLiteral("123            "));
  // Typing goes on after the 123. Twelve positions are left for sixteen digits, so 456789012345
  // goes in and the final 6789 is refused.
  QTest::keyClicks(&edit, QStringLiteral("4567890123456789"));
  EXPECT_EQ(form.MaskEdit1.text(), "123456789012345");
  form.MaskEdit1.clear();
  EXPECT_EQ(edit.text(), QString(15, QLatin1Char(' ')));
  EXPECT_EQ(form.MaskEdit1.text(), std::string(15, ' '));
}

// Keys as the user presses them on the masked edit: what the field holds afterwards, what the
// widget shows and where typing goes on.
TEST_F(ControlsTest, TheMaskedEditTakesDigitsOnlyAtTheirPositions) {
  using Keys = std::function<void(QLineEdit&)>;
  // These helpers return the key presses as a function to be run later on the edit. The list is
  // captured by value because the argument is gone by then.
  const auto keys = [](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
    return [presses](QLineEdit& edit) {
      for (const auto& [key, modifiers] : presses) QTest::keyClick(&edit, key, modifiers);
    };
  };
  // Only the pointer is captured, so the text must live until the case runs; string literals do.
  const auto typed = [](const char* text) { return [text](QLineEdit& edit) { QTest::keyClicks(&edit, text); }; };
  const auto then = [](Keys first, Keys second) {
    return [first, second](QLineEdit& edit) {
      first(edit);
      second(edit);
    };
  };
  const auto pasted = [](const char* text) {
    return [text](QLineEdit& edit) {
      // The clipboard is filled when the case runs, not when the table is built; otherwise the
      // last paste case's text would serve for both.
      QApplication::clipboard()->setText(QString::fromLatin1(text));
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    };
  };
  // The field is compared with its blanks, fifteen positions in total, and the caret position
  // counts from 0.
  struct Case {
    const char* name;
    Keys press;
    std::string after;
    int position;
  };
  // Typing overwrites and deleting leaves blanks, so the digits behind keep their places. For the
  // selection typed over: 123456, Home and Right put the caret at 1, two shifted Rights select the
  // 2 and the 3, and the 7 takes the first of these positions and blanks the second. That gives
  // "17 456" with the caret at 2. A paste is taken whole or not at all: "42" overwrites two
  // digits, while "4x2" changes nothing.
  const std::vector<Case> cases{
      {"digits, letters and blanks refused", typed("1a 2.3"), "123            ", 3},
      {"overwriting", then(typed("1234"), keys({{Qt::Key_Home, {}}, {Qt::Key_9, {}}})), "9234           ", 1},
      {"backspace blanks, nothing shifts", then(typed("1234"), keys({{Qt::Key_Left, {}}, {Qt::Key_Backspace, {}}})),
       "12 4           ", 2},
      {"delete blanks, nothing shifts", then(typed("1234"), keys({{Qt::Key_Home, {}}, {Qt::Key_Delete, {}}})),
       " 234           ", 0},
      {"a selection typed over",
       then(typed("123456"), keys({{Qt::Key_Home, {}},
                                   {Qt::Key_Right, {}},
                                   {Qt::Key_Right, Qt::ShiftModifier},
                                   {Qt::Key_Right, Qt::ShiftModifier},
                                   {Qt::Key_7, {}}})),
       "17 456         ", 2},
      {"everything selected and deleted",
       then(typed("123"), keys({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, {}}})), "               ", 0},
      {"a number pasted", then(typed("123"), then(keys({{Qt::Key_Home, {}}}), pasted("42"))), "423            ", 2},
      {"a text pasted is refused", then(typed("123"), pasted("4x2")), "123            ", 3},
      {"no undo, no word deletion",
       then(typed("12"), keys({{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::ControlModifier}})),
       "12             ", 2},
  };
  auto& edit = widgetAs<QLineEdit>(form.MaskEdit1);
  edit.setFocus();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one field, so each must begin blank with the caret at 0; the expected
    // positions count from there.
    form.MaskEdit1.clear();
    processEvents();
    test.press(edit);
    processEvents();
    EXPECT_EQ(form.MaskEdit1.text(), test.after);
    EXPECT_EQ(edit.text(), toQString(test.after));
    // The caret is held on both sides, as the text is, and the kit's and the widget's must name
    // the same position.
    EXPECT_EQ(form.MaskEdit1.selStart(), test.position);
    EXPECT_EQ(edit.cursorPosition(), test.position);
  }

  // Cut takes the selection to the clipboard and blanks it.
  form.MaskEdit1.setText("905");
  processEvents();
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form.MaskEdit1.text(), std::string(15, ' '));
  // Trimmed because selecting everything can take in the blanks after the three digits as well.
  EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("905"));

  // A click in the blanks after the digits goes on typing right after them.
  form.MaskEdit1.setText("12");
  processEvents();
  // Four pixels from the right edge is far behind the two digits. The 3 must still land at
  // position 2 and not where the click fell.
  QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
  QTest::keyClicks(&edit, "3");
  EXPECT_EQ(form.MaskEdit1.text(), "123            ");
}

TEST_F(ControlsTest, ButtonsClickThroughTheKitAndOnlyWhenReachable) {
  QTest::mouseClick(&widgetAs<QPushButton>(form.Button1), Qt::LeftButton);
  EXPECT_EQ(form.clicks["Button1"], 1);
  form.Button1.setEnabled(false);
  QTest::mouseClick(&widgetAs<QPushButton>(form.Button1), Qt::LeftButton);
  EXPECT_EQ(form.clicks["Button1"], 1);
  // Both kinds of button are drawn by the same Qt class; the icon tells them apart.
  EXPECT_FALSE(widgetAs<QPushButton>(form.BitBtn1).icon().isNull());
  EXPECT_TRUE(widgetAs<QPushButton>(form.Button1).icon().isNull());
}

TEST_F(ControlsTest, EnterAndEscapeClickTheDefaultTheFocusedAndTheCancelButton) {
  widgetOf(form.Edit1).setFocus();
  // The kit learns of the widget's focus through events, so the key has to wait until the form
  // names this control as focused.
  ASSERT_TRUE(waitUntil([&] { return form.focusedControl() == &form.Edit1; }));
  // An edit has no click of its own for Enter, so the key goes to the default button.
  QTest::keyClick(&widgetOf(form.Edit1), Qt::Key_Return);
  EXPECT_EQ(form.clicks["BitBtn1"], 1);
  QTest::keyClick(&widgetOf(form.ListBox1), Qt::Key_Escape);
  EXPECT_EQ(form.clicks["BitBtn2"], 1);
  // The user puts the focus on a button: Enter clicks that one.
  widgetOf(form.Button1).setFocus();
  ASSERT_TRUE(waitUntil([&] { return form.focusedControl() == &form.Button1; }));
  QTest::keyClick(&widgetOf(form.Button1), Qt::Key_Return);
  EXPECT_EQ(form.clicks["Button1"], 1);
  // Still 1: the focused button took Enter, and it was not passed on to the default button as
  // well.
  EXPECT_EQ(form.clicks["BitBtn1"], 1);
}

// The keyboard focus shows on every kind of control that takes it, and on a button it is not
// the default button's frame.
TEST_F(ControlsTest, TheFocusShowsOnEveryKindAndIsNotTheDefaultButtonsFrame) {
  // Gives the focus as the Tab key would, waits until it has arrived and runs the pending events,
  // so that a picture taken next shows the new state.
  const auto focusOn = [&](QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return widget->hasFocus(); }));
    processEvents();
  };
  QWidget& elsewhere = widgetOf(form.BitBtn2);
  const kit::Control* const kinds[] = {&form.SpeedButton1, &form.ListBox1, &form.Edit1,       &form.MaskEdit1,
                                       &form.Button1,      &form.BitBtn1,  &form.RadioGroup1, &form.StringGrid1};
  for (const kit::Control* control : kinds) {
    SCOPED_TRACE(control->name());
    QWidget& widget = widgetOf(*control);
    // The focus is moved away first, so that the first picture surely lacks it; only then does a
    // difference between the two pictures mean that the focus shows.
    focusOn(&elsewhere);
    const QImage before = widget.grab().toImage();
    // In a radio group a button inside takes the focus, not the frame. The pictures are still of
    // the whole group.
    QWidget* taker = control->kind() == kit::ControlKind::RadioGroup ? widget.findChild<QRadioButton*>() : &widget;
    ASSERT_NE(taker, nullptr);
    focusOn(taker);
    EXPECT_NE(widget.grab().toImage(), before);
  }
  focusOn(&widgetOf(form.Button1));
  saveScreenshot(window(), QStringLiteral("focus-on-a-button"));
  const QImage focused = widgetOf(form.Button1).grab().toImage();
  // Compares the same button in two states: first focused but not default, then default but
  // without the focus. Equal pictures would leave the user unable to tell which button Enter
  // clicks.
  focusOn(&elsewhere);
  form.Button1.setDefault(true);
  processEvents();
  EXPECT_NE(widgetOf(form.Button1).grab().toImage(), focused);
}

TEST_F(ControlsTest, TheProgramsFocusMovesTheKeyboardFocus) {
  form.Edit1.setFocus();
  // Waited for, since the window system may hand over the focus only after the call has returned.
  EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &widgetOf(form.Edit1); }));
  form.MaskEdit1.setFocus();
  EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &widgetOf(form.MaskEdit1); }));
}

TEST_F(ControlsTest, SpeedButtonsShowTheirHintAndTellClicksFromDoubleClicks) {
  auto& button = widgetAs<QToolButton>(form.SpeedButton1);
  EXPECT_EQ(button.toolTip(), QStringLiteral("sai do sistema"));
  EXPECT_FALSE(button.icon().isNull());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(form.clicks["SpeedButton1"], 1);
  // A double click is a click, then the double click: not two clicks.
  doubleClick(&button, button.rect().center());
  // One single click before and one from the double click's first press make 2; the second press
  // counts only as the double click.
  EXPECT_EQ(form.clicks["SpeedButton1"], 2);
  EXPECT_EQ(form.clicks["SpeedButton1.dbl"], 1);
  form.SpeedButton1.setShowHint(false);
  EXPECT_TRUE(button.toolTip().isEmpty());
}

TEST_F(ControlsTest, RadioGroupChecksWhatTheKitHolds) {
  auto& group = widgetAs<QGroupBox>(form.RadioGroup1);
  const QList<QRadioButton*> buttons = group.findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(group.title(), QStringLiteral("Ordem"));
  // A radio button reacts over its mark and text, not over its whole width, so the click goes near
  // the left edge and not to the centre.
  QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(5, buttons[1]->height() / 2));
  EXPECT_EQ(form.RadioGroup1.itemIndex(), 1);
  EXPECT_EQ(form.clicks["RadioGroup1"], 1);
  // Index -1 means no choice. Exclusive radio buttons do not give up their last mark by
  // themselves, so both are checked.
  form.RadioGroup1.setItemIndex(-1);
  EXPECT_FALSE(buttons[0]->isChecked());
  EXPECT_FALSE(buttons[1]->isChecked());
  form.RadioGroup1.setItemIndex(0);
  EXPECT_TRUE(buttons[0]->isChecked());
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  // Returning false lets the event go on to the widget, which still paints itself.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A frame of the screen and a little more: by then a gauge's next percentage is painted.
constexpr std::chrono::milliseconds kAfterAFrame{25};

class GaugeTest : public ControlsTest {
 protected:
  // The gauge once the window is settled and a frame has passed, its paints counted from now.
  QWidget& settledGaugeCountedBy(PaintCounter& counter) {
    settle();
    // Waits out the frame in which the window was last painted. Otherwise the first change inside
    // a handler could be held back as too soon after it.
    std::this_thread::sleep_for(kAfterAFrame);
    QWidget& gauge = widgetOf(form.Gauge1);
    // Installed last, so the paints of showing the window are not counted. The counter stays the
    // caller's, and Qt drops the filter when the counter is destroyed.
    gauge.installEventFilter(&counter);
    return gauge;
  }
};

TEST_F(GaugeTest, AGaugeIsPaintedInsideTheRunningHandler) {
  form.Gauge1.setForeColor(kit::Color::navy);
  PaintCounter counter;
  QWidget& gauge = settledGaugeCountedBy(counter);
  app.dispatch([&] {
    form.Gauge1.setProgress(50);
    EXPECT_EQ(counter.paints, 1);  // before the handler returns to the event loop
    // Without this pause the second change could fall into the same frame as the first and be left
    // to the event loop, and the count would stay at 1.
    std::this_thread::sleep_for(kAfterAFrame);
    form.Gauge1.addProgress(25);
    EXPECT_EQ(counter.paints, 2);
  });
  // grab() paints the widget too, so the picture is taken only after the counts have been checked.
  const QImage picture = gauge.grab().toImage();
  EXPECT_EQ(picture.pixelColor(10, 10), QColor(0, 0, 128));                     // the bar
  EXPECT_EQ(picture.pixelColor(picture.width() - 10, 10), QColor(255, 255, 255));  // the rest
}

// A save advances the gauge once a record: inside the handler it is painted again only for a new
// percentage and at most once a frame, and the event loop paints its last state.
TEST_F(GaugeTest, AGaugeIsPaintedInsideTheHandlerAtMostOnceAFrame) {
  PaintCounter counter;
  QWidget& gauge = settledGaugeCountedBy(counter);
  app.dispatch([&] {
    form.Gauge1.setMaxValue(1000);
    const auto start = std::chrono::steady_clock::now();
    for (int record = 0; record < 350; ++record) form.Gauge1.addProgress(1);
    // Whole frames that passed during the loop: 40 ms give 2, which allows at most 3 paints.
    // Measuring the time keeps the bound right on a slow machine, where more paints are due.
    const auto frames = (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(16);
    EXPECT_GE(counter.paints, 1);  // the first percentage at once
    EXPECT_LE(counter.paints, 1 + frames);  // not one for each of the 35 percentages
  });
  const int insideTheHandler = counter.paints;
  // The event loop adds exactly one paint, however many changes were held back. This is checked
  // before grab(), which would add another.
  EXPECT_TRUE(waitUntil([&] { return counter.paints == insideTheHandler + 1; }));
  // Looks two pixels inside the bar's end at 350 of 1000: in a gauge 200 wide, x = 70 - 2 = 68. A
  // bar left at an earlier percentage would miss it.
  EXPECT_EQ(gauge.grab().toImage().pixelColor(gauge.width() * 350 / 1000 - 2, gauge.height() / 2),
            desktop::toQColor(form.Gauge1.foreColor()));
}

// A caption its panel cuts is shown whole where the pointer rests; one that fits needs no tip.
TEST_F(ControlsTest, APanelShowsACaptionItCutsAsItsTip) {
  QWidget& panel = widgetOf(form.Panel1);
  const std::string fits = "Arquivo:  C:\\DADOS.TXT Gravado";
  const std::string cut = "Arquivo:  " + std::string(300, 'X') + ".TXT Gravado";
  // The caption that fits comes first, while no tip is up, so an empty text shows that none was
  // raised for it.
  for (const std::string& caption : {fits, cut}) {
    form.Panel1.setCaption(caption);
    panel.grab();  // painted, as the user sees it before resting the pointer on it
    // The tip is asked for directly by its event, without waiting for the pointer to rest.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), panel.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&panel, &help);
    EXPECT_EQ(QToolTip::text(), caption == cut ? toQString(cut) : QString()) << caption;
  }
  // The tip belongs to the whole application and would otherwise stay up after this test.
  QToolTip::hideText();
}

// A path too long for its panel loses its folders first: the start of the status and the file
// name stay; a file name too long itself keeps its end.
TEST_F(ControlsTest, ACaptionTooWideForItsPanelKeepsItsStartAndTheFileName) {
  const QFontMetrics metrics(widgetOf(form.Panel1).font());
  const QString fits = QStringLiteral("Arquivo:  /home/ana/dados.TXT Gravado");
  // The room is derived from a measured text, so the cases hold with different fonts: the first
  // fits with 60 pixels to spare, while the 200 letters of folder name go far beyond it.
  const int width = metrics.horizontalAdvance(fits) + 60;
  const QString folders = QStringLiteral("/home/ana/") + QString(200, QLatin1Char('p')) + QStringLiteral("/safra");
  // Only the start and the end are given, as how much stays between them depends on the font. For
  // the caption that fits, both are the whole text.
  const struct {
    QString caption, start, end;
  } cases[] = {
      {fits, fits, fits},
      {"Arquivo:  " + folders + "/consulta.TXT Gravado", QStringLiteral("Arquivo:  /\u2026/"),
       QStringLiteral("/safra/consulta.TXT Gravado")},
      {"Arquivo:  " + folders + "/" + QString(100, QLatin1Char('n')) + ".TXT Gravado",
       QStringLiteral("Arquivo:  /\u2026"), QStringLiteral("nnn.TXT Gravado")},
      {QString(300, QLatin1Char('X')), QStringLiteral("XXX"), QStringLiteral("XXX")},  // no path: cut in the middle
  };
  for (const auto& c : cases) {
    const QString shown = desktop::fittedCaption(c.caption, metrics, width);
    EXPECT_LE(metrics.horizontalAdvance(shown), width) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(c.start) && shown.endsWith(c.end)) << shown.toStdString();
  }
}

TEST_F(ControlsTest, AnAutoSizedLabelFitsItsTextAroundWhereItWasPut) {
  QLabel& label = widgetAs<QLabel>(form.Label1);
  form.Label1.setCaption("1234  ITENS SELECIONADOS");
  // Measured after the caption is set and in the label's own font, so the expected width follows
  // the font in use.
  const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
  EXPECT_EQ(label.geometry(), QRect(140, 100, width, QFontMetrics(label.font()).height()));
  form.Label1.setAlignment(kit::Alignment::Center);
  // A centred label grows to both sides: the middle of the 60 pixels from 140 on, x = 169, stays
  // the middle of the wider label.
  EXPECT_EQ(label.geometry().center().x(), QRect(140, 100, 60, 16).center().x());
  form.Label1.setAutoSize(false);
  // The size it was given comes back, so fitting the text must not overwrite it.
  EXPECT_EQ(label.geometry(), QRect(140, 100, 60, 16));
}

TEST_F(ControlsTest, TheHourglassShowsOnTheControlAndEverywhereForAForm) {
  form.Button1.setCursor(kit::Cursor::HourGlass);
  EXPECT_EQ(widgetOf(form.Button1).cursor().shape(), Qt::WaitCursor);
  // A control's hourglass is that widget's own cursor; only the form's becomes the override for
  // the whole application.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  form.setCursor(kit::Cursor::HourGlass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // The override cursor is application-wide and would outlast the form; the null check below shows
  // that none is left.
  form.setCursor(kit::Cursor::Default);
  form.Button1.setCursor(kit::Cursor::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(widgetOf(form.Button1).cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ControlsTest, AHandlerErrorIsReportedInTheErrorBoxAndTheProgramGoesOn) {
  form.Button1.onClick = [this] { form.ListBox1.item(7); };
  QTest::mouseClick(&widgetAs<QPushButton>(form.Button1), Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxIcons[0], QMessageBox::Critical);
  EXPECT_EQ(boxCaptions[0], QStringLiteral("qav94"));
  // A second handler still runs after the error.
  QTest::mouseClick(&widgetAs<QPushButton>(form.BitBtn2), Qt::LeftButton);
  EXPECT_EQ(form.clicks["BitBtn2"], 1);
}

}  // namespace
}  // namespace qav94::desktop::test
