// The criteria dialog on the desktop: each of its stages as the user sees it, and a criterion
// built with the keyboard alone.

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include "desktop/font_mapping.hpp"
#include "program_fixture.hpp"

namespace qav94::desktop::test {
namespace {

class CriteriaDialogTest : public ProgramTest {
 protected:
  // The Acre total, avocado and pineapple, every variable: the picker holds eight lines.
  void chooseRequest() {
    program.FNIVEL.ListBox2.add("TOTAL DA UF ACRE                                 120000 012");
    program.FNIVEL.ListBox1.add("COD_ITEM=120000");
    const auto& products = program.Fprod.ListBox1.items();
    program.Fprod.ListBox2.setItems({products[0], products[1]});
  }

  // Opens the dialog from the toolbar; body runs once it is on screen.
  void openCriteria(const std::function<void(program::TFCRITERIO&, FormWindow&)>& body) {
    runProgram([this, body] {
      goToToolbar();
      chooseRequest();
      bool shown = false;
      QTimer::singleShot(0, [&] {
        settle();
        shown = windowOf(program.FCRITERIO).isVisible();
        body(program.FCRITERIO, windowOf(program.FCRITERIO));
      });
      clickSpeedButton(program.fundo2.SpeedButton8);
      EXPECT_TRUE(shown);
      settle();
    });
    EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
  }

  // Pairs of visible controls of the dialog that cover each other, as "A/B".
  std::vector<std::string> overlappingControls(const program::TFCRITERIO& d) {
    std::vector<const kit::Control*> shown;
    for (const kit::Control* control : d.controls()) {
      if (widgetOf(*control).isVisible()) shown.push_back(control);
    }
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        if (widgetOf(*shown[i]).geometry().intersects(widgetOf(*shown[j]).geometry())) {
          pairs.push_back(shown[i]->name() + "/" + shown[j]->name());
        }
      }
    }
    return pairs;
  }

  // Whether an edit shows its whole text: moving the cursor from the start to the end of the text
  // scrolls nothing and the end is inside the box. (The edit scrolls its text as it paints.)
  bool showsWholeText(const kit::Edit& edit) {
    auto& shown = widgetAs<QLineEdit>(edit);
    const auto cursorAt = [&shown](int position) {
      shown.setCursorPosition(position);
      shown.repaint();
      return shown.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const int start = cursorAt(0).center().x();
    const QRect end = cursorAt(static_cast<int>(shown.text().size()));
    return end.center().x() - start == shown.fontMetrics().horizontalAdvance(shown.text()) &&
           end.right() < shown.width();
  }

  bool hasFocus(const kit::Control& control) { return QApplication::focusWidget() == &widgetOf(control); }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    processEvents();
  }

  // Tab on until control has the focus, at most once round the dialog.
  bool tabTo(const kit::Control& control) {
    for (int i = 0; i < 40 && !hasFocus(control); ++i) press(Qt::Key_Tab);
    return hasFocus(control);
  }
};

TEST_F(CriteriaDialogTest, EachStageOnScreen) {
  openCriteria([this](program::TFCRITERIO& d, FormWindow& window) {
    // The three pickers share one place; each list shows in its own font.
    for (const kit::Control* picker :
         std::initializer_list<const kit::Control*>{&d.ListBox2, &d.ListBox5, &d.MaskEdit1}) {
      EXPECT_EQ(widgetOf(*picker).pos(), QPoint(232, 62)) << picker->name();
    }
    for (const kit::Control* text :
         std::initializer_list<const kit::Control*>{&d.ListBox2, &d.ListBox5, &d.ListBox1, &d.Edit3}) {
      const QFont shown = widgetOf(*text).font();
      EXPECT_EQ(shown.family(), qtFont(text->font()).family()) << text->name();
      EXPECT_EQ(shown.pixelSize(), text->font().sizePx) << text->name();
    }
    EXPECT_NE(widgetOf(d.ListBox1).font().family(), widgetOf(d.ListBox2).font().family());
    EXPECT_TRUE(widgetOf(d.ListBox2).isVisible());
    EXPECT_FALSE(widgetOf(d.ListBox5).isVisible());
    EXPECT_TRUE(widgetOf(d.Image2).isVisible());
    saveScreenshot(window, QStringLiteral("criteria-1-variable"));

    clickButton(d.Button2);
    processEvents();
    EXPECT_TRUE(widgetOf(d.Image3).isVisible());
    EXPECT_EQ(widgetOf(d.Image3).pos(), QPoint(8, 116));
    saveScreenshot(window, QStringLiteral("criteria-2-variable-copied"));

    clickButton(d.Button3);
    processEvents();
    EXPECT_TRUE(widgetOf(d.ListBox5).isVisible());
    EXPECT_FALSE(widgetOf(d.ListBox2).isVisible());
    saveScreenshot(window, QStringLiteral("criteria-3-operator"));
    clickButton(d.Button2);

    clickButton(d.Button4);
    processEvents();
    EXPECT_TRUE(hasFocus(d.MaskEdit1));
    QTest::keyClicks(&widgetOf(d.MaskEdit1), "1000");
    processEvents();
    saveScreenshot(window, QStringLiteral("criteria-4-value"));
    clickButton(d.Button2);
    processEvents();
    EXPECT_EQ(widgetOf(d.Image2).pos(), QPoint(550, 180));
    saveScreenshot(window, QStringLiteral("criteria-5-value-copied"));

    clickButton(d.Button11);
    processEvents();
    EXPECT_TRUE(widgetOf(d.Label9).isVisible());
    EXPECT_EQ(d.ListBox4.items(), (std::vector<std::string>{"AP401 = 1000           "}));
    saveScreenshot(window, QStringLiteral("criteria-6-adopted"));
    clickButton(d.BitBtn1);
  });
}

TEST_F(CriteriaDialogTest, NoControlCoversAnotherInAnyStage) {
  // An adopted criterion shows the logical operator beside the expression row.
  program.FCRITERIO.ListBox1.add("QT-ABACATE(2) > 5");
  program.FCRITERIO.ListBox4.add("QT401 > 5");
  openCriteria([this](program::TFCRITERIO& d, FormWindow&) {
    ASSERT_TRUE(widgetOf(d.Label2).isVisible());
    EXPECT_EQ(overlappingControls(d), std::vector<std::string>{}) << "variable stage";
    clickButton(d.Button2);
    clickButton(d.Button3);
    processEvents();
    EXPECT_EQ(overlappingControls(d), std::vector<std::string>{}) << "operator stage";
    clickButton(d.Button2);
    clickButton(d.Button4);
    QTest::keyClicks(&widgetOf(d.MaskEdit1), "7");
    clickButton(d.Button2);
    processEvents();
    ASSERT_TRUE(widgetOf(d.Image2).isVisible());  // pointing at "Confirma"
    EXPECT_EQ(overlappingControls(d), std::vector<std::string>{}) << "value stage";
    clickButton(d.BitBtn1);
  });
}

TEST_F(CriteriaDialogTest, TheUnitAndTheValueShowWhole) {
  openCriteria([this](program::TFCRITERIO& d, FormWindow&) {
    // The picker holds every measure of avocado first: each unit, the longest one included.
    for (int line = 0; line < 4; ++line) {
      d.ListBox2.userHighlight(line);
      processEvents();
      EXPECT_TRUE(showsWholeText(d.Edit6)) << d.Edit6.text();
    }
    clickButton(d.Button2);
    clickButton(d.Button3);
    clickButton(d.Button2);
    clickButton(d.Button4);
    QTest::keyClicks(&widgetOf(d.MaskEdit1), "999999999999999");
    clickButton(d.Button2);
    processEvents();
    ASSERT_EQ(d.Edit2.text(), "999999999999999");
    EXPECT_TRUE(showsWholeText(d.Edit2));
    clickButton(d.BitBtn1);
  });
}

TEST_F(CriteriaDialogTest, ACriterionIsBuiltWithTheKeyboardAlone) {
  openCriteria([this](program::TFCRITERIO& d, FormWindow&) {
    ASSERT_TRUE(hasFocus(d.Button2));
    // Back from the copy button to the picker, down one line, forward again and copy.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(hasFocus(d.ListBox2));
    press(Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return d.ListBox2.itemIndex() == 1; }));
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(d.Edit1.text(), d.ListBox2.item(1));

    // The stage buttons stand before the picker.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(hasFocus(d.Button3));
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus(d.ListBox5));
    for (int i = 0; i < 3; ++i) press(Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return d.ListBox5.itemIndex() == 3; }));
    press(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus(d.Button2));
    press(Qt::Key_Space);
    EXPECT_EQ(d.Edit4.text(), ">=");

    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(hasFocus(d.Button4));
    press(Qt::Key_Space);
    ASSERT_TRUE(hasFocus(d.MaskEdit1));
    QTest::keyClicks(QApplication::focusWidget(), "250");
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(d.Edit2.text(), "250            ");

    ASSERT_TRUE(tabTo(d.Button11));
    press(Qt::Key_Space);
    EXPECT_EQ(d.ListBox4.items(), (std::vector<std::string>{"AC401 >= 250            "}));

    // Enter away from the buttons is "OK"; the criterion stays.
    ASSERT_TRUE(tabTo(d.ListBox1));
    press(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !d.visible(); }));
  });
  EXPECT_EQ(program.FCRITERIO.ListBox1.count(), 1);
}

TEST_F(CriteriaDialogTest, EscapeIsCancela) {
  program.FCRITERIO.ListBox1.add("QT-ABACATE(2) > 5");
  program.FCRITERIO.ListBox4.add("QT401 > 5");
  openCriteria([this](program::TFCRITERIO& d, FormWindow&) {
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !d.visible(); }));
  });
  EXPECT_TRUE(program.FCRITERIO.ListBox1.items().empty());
  EXPECT_TRUE(program.FCRITERIO.ListBox4.items().empty());
}

}  // namespace
}  // namespace qav94::desktop::test
