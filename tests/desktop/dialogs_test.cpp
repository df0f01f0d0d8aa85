// The variables, products and ordering dialogs on the desktop: opened from the toolbar, used
// with the keyboard and the mouse, closed with Enter and Esc; a screenshot of each state.

#include <functional>

#include <QApplication>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>

#include "program_fixture.hpp"
#include "request/criterion_lines.hpp"

namespace qav94::desktop::test {
namespace {

// Drives the variables, products, ordering and summary dialogs through real widgets and checks
// both what the kit lists hold and what the screen shows. Each test runs inside runProgram, goes
// to the toolbar, fills in a request and hands inDialog a body that works within the dialog's
// modal loop and has to close it. The forms belong to one program object, so a choice confirmed in
// one dialog is there for the next, and the order of the dialogs matters. Three tests end by
// checking that no message box appeared.
class DialogsTest : public ProgramTest {
 protected:
  // Opens the dialog with its toolbar button; body runs inside its modal loop once it is shown
  // and must close it.
  void inDialog(kit::Form& dialog, const kit::SpeedButton& button, const std::function<void(FormWindow&)>& body) {
    // The timer is queued before the click because the click returns only after the dialog has
    // closed. That also keeps the locals captured by reference alive while the body runs.
    bool ran = false;
    QTimer::singleShot(0, [&] {
      settle();
      FormWindow& window = windowOf(dialog);
      // A failed ASSERT leaves only this lambda, so ran stays false and the check after the click
      // reports it too.
      ASSERT_TRUE(window.isVisible());
      ran = true;
      body(window);
    });
    clickSpeedButton(button);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dialog.visible());
    // Lets the window changes caused by closing pass, so that the next dialog starts from a quiet
    // state.
    settle();
  }

  // Puts the choice straight into the lists without opening their dialog. The two lines are added
  // together so that they share an index.
  void chooseAcreTotal() {
    program.FNIVEL.ListBox2.add("TOTAL DA UF ACRE                                 120000 012");
    program.FNIVEL.ListBox1.add("COD_ITEM=120000");
  }

  // A key as the user presses it: to the widget that has the keyboard focus.
  static void press(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key);
    // Handles the events the key has queued, so the caller's next check sees their effect.
    processEvents();
  }

  const kit::Control* focusedControl(const kit::Form& dialog) {
    // Focus can arrive some turns of the event loop after the window does, hence the wait. After
    // two seconds without it the check fails and the result is null.
    EXPECT_TRUE(waitUntil([&] { return dialog.focusedControl() != nullptr; }));
    return dialog.focusedControl();
  }

  // The controls the Tab key visits from the one focused now, until it comes back round.
  std::vector<std::string> tabCycle(const kit::Form& dialog) {
    std::vector<std::string> names{focusedControl(dialog)->name()};
    // The limit ends the walk when focus never returns to the first control. The list then has 21
    // names and fails the comparison instead of looping forever.
    for (int i = 0; i < 20; ++i) {
      press(Qt::Key_Tab);
      const std::string name = focusedControl(dialog)->name();
      if (name == names.front()) break;
      names.push_back(name);
    }
    return names;
  }

  void clickRow(const kit::ListBox& list, int row, bool twice = false) {
    auto& view = widgetAs<QListView>(list);
    // visualRect answers in viewport coordinates, so the mouse events go to the viewport and not
    // to the list widget itself.
    const QPoint at = view.visualRect(view.model()->index(row, 0)).center();
    if (twice) {
      doubleClick(view.viewport(), at);
    } else {
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    }
    processEvents();
  }

  // Reads the text the view's model supplies, which may be shorter than the line kept in the kit
  // list.
  QString shownLine(const kit::ListBox& list, int row) {
    const QAbstractItemModel& model = *widgetAs<QListView>(list).model();
    return model.data(model.index(row, 0)).toString();
  }

  std::string productLine(std::string_view code) const {
    for (const std::string& product : program.Fprod.ListBox1.items()) {
      // The product code occupies columns 54 to 56 of a line. A line shorter than 54 characters
      // would make substr throw, and an unknown code gives an empty string.
      if (product.substr(54, 3) == code) return product;
    }
    return {};
  }
};

TEST_F(DialogsTest, VariablesChosenWithTheKeyboardAndConfirmedWithEnter) {
  runProgram([this] {
    goToToolbar();
    chooseAcreTotal();
    auto& d = program.FVARIA;
    inDialog(d, program.fundo2.SpeedButton7, [&](FormWindow& window) {
      EXPECT_EQ(focusedControl(d), &d.ListBox1);
      saveScreenshot(window, QStringLiteral("variables-opened"));
      for (int i = 0; i < 5; ++i) press(Qt::Key_Down);
      EXPECT_EQ(d.ListBox1.itemIndex(), 5);  // QUANTIDADE, its description beside it
      EXPECT_EQ(d.ListBox3.itemIndex(), 5);
      press(Qt::Key_Tab);
      ASSERT_EQ(focusedControl(d), &d.Button1);
      press(Qt::Key_Return);          // Enter on the focused ">"
      clickRow(d.ListBox3, 3, true);  // the description of AREA_PLANTADA
      // One line came from the ">" button and one from the double click on the description, so
      // both ways of adding are covered.
      EXPECT_EQ(d.ListBox2.count(), 2);
      // The label, without the tabs and the tag after it; the line itself unchanged.
      EXPECT_EQ(shownLine(d.ListBox2, 1), QStringLiteral("AREA_PLANTADA"));
      EXPECT_EQ(d.ListBox2.item(1), d.ListBox1.item(3));
      saveScreenshot(window, QStringLiteral("variables-chosen"));
      // Moves the focus to a list first, because Enter on a focused button presses that button, as
      // it did with ">" above.
      clickRow(d.ListBox1, 0);
      press(Qt::Key_Return);  // from the list: the default button, "OK"
    });
    EXPECT_EQ(d.ListBox2.count(), 5);  // the identification lines, then QUANTIDADE and AREA_PLANTADA

    inDialog(d, program.fundo2.SpeedButton7, [&](FormWindow& window) {
      saveScreenshot(window, QStringLiteral("variables-confirmed"));
      press(Qt::Key_Escape);  // "CANCELA"
    });
    // Cancelling drops the lines confirmed the time before as well, so the count goes from 5 to 0.
    EXPECT_EQ(d.ListBox2.count(), 0);
  });
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogsTest, ProductsFoundByTypingAddedWithTheKeyboardAndConfirmedWithEnter) {
  runProgram([this] {
    goToToolbar();
    chooseAcreTotal();
    auto& d = program.Fprod;
    inDialog(d, program.fundo2.SpeedButton11, [&](FormWindow& window) {
      ASSERT_EQ(focusedControl(d), &d.Edit1);
      saveScreenshot(window, QStringLiteral("products-opened"));
      for (const char* typed : {"fei", "arr"}) {
        typeText(QApplication::focusWidget(), QString::fromLatin1(typed));
        processEvents();
        if (typed[0] == 'f') saveScreenshot(window, QStringLiteral("products-search"));
        // Two Tabs lead from the search box past the product list to the add button.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedControl(d), &d.Button1);
        press(Qt::Key_Return);
        // The add empties the search box and gives it the focus again.
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &widgetOf(d.Edit1); }));
      }
      // "fei" was typed first, yet 504, the rice, stands before 614: the chosen list does not
      // follow the order of adding.
      EXPECT_EQ(d.ListBox2.items(), (std::vector<std::string>{productLine("504"), productLine("614")}));
      EXPECT_EQ(d.ListBox1.itemIndex(), -1);
      saveScreenshot(window, QStringLiteral("products-chosen"));
      press(Qt::Key_Return);  // from the search box: "OK"
    });
    EXPECT_EQ(d.ListBox3.count(), 251);
    EXPECT_EQ(d.ListBox2.count(), 2);
  });
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogsTest, OrderingChosenWithTheMouseAndCancelledWithEsc) {
  runProgram([this] {
    goToToolbar();
    chooseAcreTotal();
    program.Fprod.ListBox2.add(productLine("504"));
    program.Fprod.ListBox2.add(productLine("621"));
    auto& d = program.FORDEM;
    inDialog(d, program.fundo2.SpeedButton9, [&](FormWindow& window) {
      // With no variable chosen every one is offered: 3 identification lines, then 4 measures for
      // each of the 2 products, 11 in all.
      EXPECT_EQ(d.ListBox1.count(), 3 + 8);
      EXPECT_EQ(d.ListBox1.itemIndex(), -1);
      saveScreenshot(window, QStringLiteral("ordering-opened"));
      clickRow(d.ListBox1, 5, true);  // QT504
      clickRow(d.ListBox1, 2);
      QTest::mouseClick(&widgetAs<QPushButton>(d.Button1), Qt::LeftButton);
      const QList<QRadioButton*> radios = widgetOf(d.RadioGroup1).findChildren<QRadioButton*>();
      ASSERT_EQ(radios.size(), 2);
      // Clicks near the left edge, on the indicator, since a radio button ignores clicks beyond
      // its indicator and label.
      QTest::mouseClick(radios[1], Qt::LeftButton, {}, QPoint(5, radios[1]->height() / 2));
      EXPECT_EQ(d.RadioGroup1.itemIndex(), 1);
      EXPECT_EQ(d.ListBox2.count(), 2);
      // Row 5 is still QT504 after being added, so choosing a line leaves it in the source list.
      EXPECT_EQ(shownLine(d.ListBox1, 5), QStringLiteral("QT-ARROZ(EM CASCA)(1)"));
      EXPECT_EQ(shownLine(d.ListBox2, 1), QStringLiteral("NOME DO ITEM"));
      saveScreenshot(window, QStringLiteral("ordering-chosen"));
      press(Qt::Key_Escape);
    });
    EXPECT_EQ(d.ListBox2.count(), 0);
    EXPECT_EQ(d.RadioGroup1.itemIndex(), 1);  // "CANCELA" keeps the direction
  });
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogsTest, TabVisitsTheListsTheirButtonsAndThenOkCancelaAjuda) {
  // Holds references, so each case works on the program's own form and button.
  struct Case {
    kit::Form& dialog;
    const kit::SpeedButton& button;
    std::vector<std::string> order;
  };
  runProgram([this] {
    goToToolbar();
    chooseAcreTotal();
    program.Fprod.ListBox2.add(productLine("504"));
    const std::vector<Case> cases = {
        {program.FVARIA,
         program.fundo2.SpeedButton7,
         {"ListBox1", "Button1", "Button2", "ListBox2", "Button3", "Button4", "ListBox3", "BitBtn1", "BitBtn2",
          "BitBtn3"}},
        {program.FORDEM,
         program.fundo2.SpeedButton9,
         {"ListBox1", "Button1", "ListBox2", "Button3", "Button4", "RadioGroup1", "BitBtn1", "BitBtn2", "BitBtn3"}},
        {program.Fprod,
         program.fundo2.SpeedButton11,
         {"Edit1", "ListBox1", "Button1", "ListBox2", "Button3", "Button4", "BitBtn1", "BitBtn2",
          "BitBtn3"}},  // last: its "CANCELA" empties the products
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.dialog.name());
      inDialog(c.dialog, c.button, [&](FormWindow&) {
        // The cycle starts at whatever has the focus on opening, so this also checks which control
        // gets it first.
        EXPECT_EQ(tabCycle(c.dialog), c.order);
        c.dialog.pressEscape();
      });
    }
  });
}

TEST_F(DialogsTest, TheSummaryShowsTheRequestTheDialogsBuilt) {
  runProgram([this] {
    goToToolbar();
    chooseAcreTotal();
    inDialog(program.FVARIA, program.fundo2.SpeedButton7, [this](FormWindow&) {
      program.FVARIA.ListBox1.userDoubleClick(5);  // QUANTIDADE
      program.FVARIA.BitBtn1.click();
    });
    inDialog(program.Fprod, program.fundo2.SpeedButton11, [this](FormWindow&) {
      program.Fprod.ListBox1.userDoubleClick(program.Fprod.ListBox1.indexOf(productLine("504")));
      program.Fprod.ListBox1.userDoubleClick(program.Fprod.ListBox1.indexOf(productLine("621")));
      program.Fprod.BitBtn1.click();
    });
    inDialog(program.FORDEM, program.fundo2.SpeedButton9, [this](FormWindow&) {
      // Only QUANTIDADE is chosen here, so each product has one line and QT504 follows the 3
      // identification lines at index 3, not at 5 as when every variable is offered.
      program.FORDEM.ListBox1.userDoubleClick(3);  // QT504
      program.FORDEM.RadioGroup1.userSelect(1);
      program.FORDEM.BitBtn1.click();
    });
    // Two criteria, the second one's display line longer than the list is wide.
    const std::string variable = program.FORDEM.ListBox1.item(3);
    // Pads the value to 15 characters, 4 digits and 11 spaces, the width the criteria dialog gives
    // a copied value.
    const std::string value = "1000" + std::string(11, ' ');
    for (std::size_t position : {0U, 1U}) {
      // Display line and fragment go in as a pair, so the same index in both lists means the same
      // criterion.
      program.FCRITERIO.ListBox1.add(request::criterionDisplayLine(position, variable, ">", value));
      program.FCRITERIO.ListBox4.add(request::criterionFragment(position, variable, ">", value));
    }
    inDialog(program.FROTEIRO, program.fundo2.SpeedButton5, [this](FormWindow& window) {
      EXPECT_EQ(widgetAs<QListView>(program.FROTEIRO.ListBox4).model()->rowCount(), 2);
      // The 3 identification lines and QUANTIDADE make 4, which puts QUANTIDADE at index 3.
      EXPECT_EQ(widgetAs<QListView>(program.FROTEIRO.ListBox2).model()->rowCount(), 4);
      EXPECT_EQ(widgetAs<QListView>(program.FROTEIRO.ListBox5).model()->rowCount(), 1);
      // Variables and ordering in words, without their column names.
      EXPECT_EQ(shownLine(program.FROTEIRO.ListBox2, 3), QStringLiteral("QUANTIDADE"));
      EXPECT_EQ(shownLine(program.FROTEIRO.ListBox5, 0), QStringLiteral("QT-ARROZ(EM CASCA)(1)"));
      // A criterion is shown whole: the list scrolls to its end.
      auto& criteria = widgetAs<QListView>(program.FROTEIRO.ListBox3);
      EXPECT_EQ(shownLine(program.FROTEIRO.ListBox3, 1), toQString(program.FCRITERIO.ListBox1.item(1)));
      const QString whole = shownLine(program.FROTEIRO.ListBox3, 1).trimmed();
      // If the line fitted the list, the scrolling checks below would prove nothing, so the test
      // stops here.
      ASSERT_GT(criteria.fontMetrics().horizontalAdvance(whole), criteria.viewport()->width());
      EXPECT_TRUE(criteria.horizontalScrollBar()->isVisible());
      criteria.horizontalScrollBar()->setValue(criteria.horizontalScrollBar()->maximum());
      processEvents();
      const QRect line = criteria.visualRect(criteria.model()->index(1, 0));
      // Once scrolled, line.left() is negative. With a 200 pixel viewport and a 260 pixel text, a
      // left of -60 puts the end at 200, just inside.
      EXPECT_LE(line.left() + criteria.fontMetrics().horizontalAdvance(whole), criteria.viewport()->width());
      saveScreenshot(window, QStringLiteral("summary-of-the-dialogs"));
      press(Qt::Key_Return);
    });
  });
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace qav94::desktop::test
