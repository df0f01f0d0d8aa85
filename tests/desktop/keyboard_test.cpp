// The program driven by the keyboard alone: a whole request, the query, the chart, the save and
// the print, each key sent to the widget that has the focus, as the window system does.

#include <functional>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "desktop/help_viewer.hpp"
#include "query_fixture.hpp"

namespace qav94::desktop::test {
namespace {

class KeyboardTest : public QueryTest {
 protected:
  KeyboardTest() {
    program.DirInicial = text::programPathText(start.path().toStdString());
    platform.desktopPrinter().useFileOnly();
  }

  bool hasFocus(const kit::Control& control) { return QApplication::focusWidget() == &widgetOf(control); }

  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
    processEvents();
  }

  static void type(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
    processEvents();
  }

  // Tab on until control has the focus, at most once round its window.
  bool tabTo(const kit::Control& control) {
    for (int i = 0; i < 40 && !hasFocus(control); ++i) press(Qt::Key_Tab);
    return hasFocus(control);
  }

  // Presses a key that shows form modally; body runs inside its loop and closes it. A body
  // that stops on a failure leaves it open: it is closed then, so the test goes on.
  void pressInto(kit::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers, const std::function<void()>& body) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      settle();
      ran = true;
      if (form.visible()) body();
      if (form.visible()) form.Close();
    });
    press(key, modifiers);
    EXPECT_TRUE(ran) << form.name();
    EXPECT_FALSE(form.visible()) << form.name();
    settle();
  }

  void chooseGeography() {
    program::TFNIVEL& level = program.FNIVEL;
    program::TFUFLIST& states = program.FUFLIST;
    ASSERT_TRUE(tabTo(level.Button3));  // "MUNICÍPIO  >"
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(level.Button8));  // all the municipalities of some states
    press(Qt::Key_Space);
    settle();
    ASSERT_TRUE(states.visible());
    ASSERT_TRUE(tabTo(states.Edit1));
    type("ac");
    EXPECT_EQ(states.ListBox1.item(states.ListBox1.itemIndex()).substr(0, 4), "ACRE");
    ASSERT_TRUE(tabTo(states.Button1));
    press(Qt::Key_Space);
    EXPECT_EQ(states.ListBox2.count(), 1);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);  // from the selected list: "OK"
    settle();
    EXPECT_FALSE(states.visible());
    EXPECT_EQ(level.ListBox2.count(), 1);
    ASSERT_TRUE(tabTo(level.ListBox2));
    press(Qt::Key_Return);  // "OK"
  }

  void chooseVariables() {
    program::TFVARIA& d = program.FVARIA;
    ASSERT_TRUE(hasFocus(d.ListBox1));
    for (int i = 0; i < 5; ++i) press(Qt::Key_Down);  // QUANTIDADE
    press(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus(d.Button1));
    press(Qt::Key_Space);
    EXPECT_EQ(d.ListBox2.count(), 1);
    ASSERT_TRUE(tabTo(d.ListBox2));
    press(Qt::Key_Return);
  }

  void chooseProducts() {
    program::TFprod& d = program.Fprod;
    ASSERT_TRUE(hasFocus(d.Edit1));
    for (const char* typed : {"arr", "mil"}) {
      type(typed);
      ASSERT_TRUE(tabTo(d.Button1));
      press(Qt::Key_Space);
      ASSERT_TRUE(waitUntil([&] { return hasFocus(d.Edit1); }));  // the add gives the search box the focus
    }
    EXPECT_EQ(d.ListBox2.count(), 2);
    press(Qt::Key_Return);
  }

  // Quantity of rice at least 1: Enter in each stage's picker copies its choice.
  void chooseCriterion() {
    program::TFCRITERIO& d = program.FCRITERIO;
    ASSERT_TRUE(tabTo(d.ListBox2));
    int rice = -1;
    for (int i = 0; i < d.ListBox2.count(); ++i) {
      if (d.ListBox2.item(i).substr(0, 5) == "QT-AR") rice = i;
    }
    ASSERT_GE(rice, 0);
    while (d.ListBox2.itemIndex() < rice) press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(d.Edit1.text(), d.ListBox2.item(rice));
    ASSERT_TRUE(tabTo(d.Button3));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(d.ListBox5));
    for (int i = 0; i < 3; ++i) press(Qt::Key_Down);  // ">="
    press(Qt::Key_Return);
    EXPECT_EQ(d.Edit4.text(), ">=");
    ASSERT_TRUE(tabTo(d.Button4));
    press(Qt::Key_Space);
    ASSERT_TRUE(hasFocus(d.MaskEdit1));
    type("1");
    press(Qt::Key_Return);
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.Edit2.text(), "1              ");
    // From the copy button the next stop is "Confirma".
    press(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus(d.Button2));
    press(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus(d.Button11));
    press(Qt::Key_Space);
    EXPECT_EQ(d.ListBox1.count(), 1);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
  }

  void chooseOrdering() {
    program::TFORDEM& d = program.FORDEM;
    ASSERT_TRUE(tabTo(d.ListBox1));
    press(Qt::Key_End);  // the last line: a measure of the last product
    ASSERT_TRUE(tabTo(d.Button1));
    press(Qt::Key_Space);
    EXPECT_EQ(d.ListBox2.count(), 1);
    ASSERT_TRUE(tabTo(d.BitBtn1));
    press(Qt::Key_Space);
  }

  QTemporaryDir start;
};

TEST_F(KeyboardTest, ARequestItsQueryChartSaveAndPrintWithKeysOnly) {
  // A name typed into the dialog's name box, then Enter; the dialog opens in the current folder.
  // (To the dialog's own focus widget: on a window manager the dialog may not be active yet.)
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
      QWidget* name = dialog.focusWidget();
      ASSERT_NE(name, nullptr);
      QTest::keyClicks(name, QStringLiteral("acre"));
      QTest::keyClick(name, Qt::Key_Return);
    });
  });
  runProgram([&] {
    ASSERT_TRUE(hasFocus(program.Form4.Button1));
    press(Qt::Key_Return);  // "EXECUTA"
    settle();

    program::Tfundo2& toolbar = program.fundo2;
    ASSERT_TRUE(toolbar.active());
    ASSERT_TRUE(hasFocus(toolbar.SpeedButton6));
    press(Qt::Key_Right);
    EXPECT_TRUE(hasFocus(toolbar.SpeedButton7));
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_TRUE(hasFocus(toolbar.SpeedButton1));
    press(Qt::Key_Right);
    saveScreenshot(windowOf(toolbar), QStringLiteral("keyboard-toolbar"));
    EXPECT_EQ(widgetOf(toolbar.Memo1).focusPolicy(), Qt::NoFocus);

    pressInto(program.FNIVEL, Qt::Key_Return, {}, [&] { chooseGeography(); });
    pressInto(program.FVARIA, Qt::Key_V, Qt::AltModifier, [&] { chooseVariables(); });
    pressInto(program.Fprod, Qt::Key_P, Qt::AltModifier, [&] { chooseProducts(); });
    pressInto(program.FCRITERIO, Qt::Key_C, Qt::AltModifier, [&] { chooseCriterion(); });
    pressInto(program.FORDEM, Qt::Key_O, Qt::AltModifier, [&] { chooseOrdering(); });
    EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();

    pressInto(program.FRESULTADO, Qt::Key_F5, {}, [&] {
      program::TFRESULTADO& result = program.FRESULTADO;
      kit::StringGrid& grid = result.StringGrid1;
      ASSERT_TRUE(hasFocus(grid));
      // The first measure of two municipalities, then Tab leaves the grid.
      press(Qt::Key_Down, Qt::ShiftModifier);
      ASSERT_TRUE(waitUntil([&] { return grid.selection().bottom == 3; }));
      EXPECT_EQ(grid.selection().left, 3);
      EXPECT_EQ(grid.selection().right, 3);
      press(Qt::Key_Tab);
      ASSERT_TRUE(hasFocus(result.BitBtn5));
      press(Qt::Key_Space);  // "GRÁFICO"
      settle();
      ASSERT_TRUE(program.fgrafico.visible());
      saveScreenshot(windowOf(program.fgrafico), QStringLiteral("keyboard-chart"));
      press(Qt::Key_Escape);  // the chart window closes as by its close box
      settle();
      EXPECT_FALSE(program.fgrafico.visible());
      EXPECT_TRUE(result.active());

      ASSERT_TRUE(tabTo(result.BitBtn4));  // "GRAVAR"
      press(Qt::Key_Space);
      EXPECT_EQ(toQString(result.Label3.caption()), QStringLiteral("Gravação concluida"));
      settle();  // the result window active again after the save dialog

      ASSERT_TRUE(tabTo(result.BitBtn3));  // "IMPRIMIR"
      press(Qt::Key_Space);
      EXPECT_TRUE(toQString(result.Label2.caption()).startsWith(QStringLiteral("Impressão concluida")));
      saveScreenshot(windowOf(result), QStringLiteral("keyboard-result"));
      ASSERT_TRUE(tabTo(result.BitBtn1));
      press(Qt::Key_Tab);
      saveScreenshot(windowOf(result), QStringLiteral("keyboard-result-focus-on-ajuda"));
      press(Qt::Key_Tab, Qt::ShiftModifier);
      press(Qt::Key_Return);  // "OK"
    });
    EXPECT_TRUE(toolbar.active());
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("acre.TXT"))));
  EXPECT_EQ(QDir(start.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
  // The whole request went into the statement: the criterion and the ordering.
  const std::vector<std::string>& sql = program.FRESULTADO.Query1.sql();
  std::string statement;
  for (const std::string& line : sql) statement += line;
  EXPECT_NE(statement.find(">= 1"), std::string::npos) << statement;
  EXPECT_NE(statement.find("order by"), std::string::npos) << statement;
}

// The chart's picture saved with keys only: Tab reaches the chart and shows its focus mark; the
// Menu key and Shift+F10 open its menu at the chart, wherever the pointer is, "Salvar imagem..."
// highlighted; Enter opens the dialog; the picture written is the chart without the mark.
TEST_F(KeyboardTest, TheChartsPictureIsSavedFromItsMenuWithKeysOnly) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
  };
  const Case cases[] = {{Qt::Key_Menu, {}, "tecla-menu.png"}, {Qt::Key_F10, Qt::ShiftModifier, "shift-f10.png"}};
  program::Tfgrafico& chart = program.fgrafico;
  // Opens the chart's menu with the key; body runs while it shows.
  const auto withMenu = [&](const Case& c, const std::function<void(QMenu&)>& body) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      shown = true;
      body(*menu);
      if (menu->isVisible()) menu->close();
    });
    press(c.key, c.modifiers);
    EXPECT_TRUE(shown);
  };
  runProgram([&] {
    goToToolbar();
    choosePlantedAreas();
    pressInto(program.FRESULTADO, Qt::Key_F5, {}, [&] {
      // Two crops' planted areas in the first eight municipalities.
      press(Qt::Key_Right, Qt::ShiftModifier);
      for (int i = 0; i < 7; ++i) press(Qt::Key_Down, Qt::ShiftModifier);
      press(Qt::Key_Tab);
      ASSERT_TRUE(hasFocus(program.FRESULTADO.BitBtn5));
      press(Qt::Key_Space);  // "GRÁFICO"
      settle();
      ASSERT_TRUE(chart.visible());
      ASSERT_TRUE(hasFocus(chart.BitBtn3));
      auto& view = widgetAs<QChartView>(chart.ChartControl1);
      ASSERT_TRUE(waitUntil([&] { return !view.chart()->series().isEmpty(); }));
      // As the picture is written: one pixel a point.
      const auto drawn = [&view] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        static_cast<QWidget&>(view).render(&image);
        return image.convertToFormat(QImage::Format_RGB32);
      };
      const QImage unfocused = drawn();

      ASSERT_TRUE(tabTo(chart.ChartControl1));
      EXPECT_NE(drawn(), unfocused);  // the focus mark
      saveScreenshot(windowOf(chart), QStringLiteral("keyboard-chart-focus"));
      const QRect chartOnScreen(view.mapToGlobal(QPoint(0, 0)), view.size());
      QCursor::setPos(chartOnScreen.bottomRight() + QPoint(40, 40));

      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        withMenu(c, [&](QMenu& menu) {
          EXPECT_TRUE(chartOnScreen.contains(menu.geometry().topLeft()))
              << menu.geometry().x() << "," << menu.geometry().y();
          ASSERT_NE(menu.activeAction(), nullptr);
          EXPECT_EQ(menu.activeAction()->text(), QStringLiteral("Salvar imagem..."));
          saveScreenshot(menu, QStringLiteral("keyboard-chart-menu"));
          QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QWidget* name = dialog->focusWidget();
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, QString::fromLatin1(c.name));  // it opens in the current folder
            QTest::keyClick(name, Qt::Key_Return);
          });
          QTest::keyClick(&menu, Qt::Key_Return);
        });
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), unfocused);
        settle();
        EXPECT_TRUE(waitUntil([&] { return hasFocus(chart.ChartControl1); }));
      }

      // "Copiar", the next entry, copies the same picture.
      withMenu(cases[0], [&](QMenu& menu) {
        QTest::keyClick(&menu, Qt::Key_Down);
        EXPECT_EQ(menu.activeAction()->text(), QStringLiteral("Copiar"));
        QTest::keyClick(&menu, Qt::Key_Return);
      });
      EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), unfocused);
      settle();
      ASSERT_TRUE(waitUntil([&] { return hasFocus(chart.ChartControl1); }));

      // Esc closes the menu alone, then the window as its close box does.
      withMenu(cases[1], [&](QMenu& menu) {
        QTest::keyClick(&menu, Qt::Key_Escape);
        EXPECT_FALSE(menu.isVisible());
      });
      settle();
      ASSERT_TRUE(waitUntil([&] { return hasFocus(chart.ChartControl1); }));
      press(Qt::Key_Escape);
      settle();
      EXPECT_FALSE(chart.visible());
    });
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

TEST_F(KeyboardTest, F1OpensTheWindowsTopicAndEscClosesTheViewer) {
  runProgram([&] {
    goToToolbar();
    const auto viewer = [] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = dynamic_cast<HelpViewer*>(window); help != nullptr && help->isVisible()) return help;
      }
      return static_cast<HelpViewer*>(nullptr);
    };
    press(Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return viewer() != nullptr; }));
    EXPECT_EQ(viewer()->shownContext(), "ajuda");
    viewer()->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return viewer()->isActiveWindow(); }));
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return viewer() == nullptr; }));
    // The keyboard is back on the toolbar.
    ASSERT_TRUE(waitUntil([&] { return windowOf(program.fundo2).isActiveWindow(); }));

    program.FNIVEL.ListBox2.add("TOTAL DA UF ACRE                                 120000 012");
    program.FNIVEL.ListBox1.add("COD_ITEM=120000");
    pressInto(program.FVARIA, Qt::Key_V, Qt::AltModifier, [&] {
      press(Qt::Key_F1);
      ASSERT_TRUE(waitUntil([&] { return viewer() != nullptr; }));
      EXPECT_EQ(viewer()->shownContext(), "VARIAVEL");
      viewer()->close();
      windowOf(program.FVARIA).activateWindow();
      settle();
      press(Qt::Key_Escape);  // "CANCELA"
    });
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

}  // namespace
}  // namespace qav94::desktop::test
