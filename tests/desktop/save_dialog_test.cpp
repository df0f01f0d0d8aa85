/*
 * Checks how a save request becomes a real Qt file dialog and how its answer comes back as a
 * program path. The filter functions are tested alone; the other tests go through
 * platform.askSaveFileName. They first register a watcher with the platform and then ask, because
 * the ask returns once the dialog is answered and the watcher is what answers it. The fixture
 * shares a request aimed at a temporary folder, and the message boxes recorded by its base show
 * which questions or warnings came up.
 */
#include "desktop/save_dialog.hpp"

#include <QAbstractButton>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "desktop/qt_translations.hpp"
#include "desktop/windows_path.hpp"
#include "desktop_fixture.hpp"
#include "text/encoding.hpp"

namespace qav94::desktop::test {
namespace {

TEST(SaveDialogFilters, OldFilterPairsBecomeQtNameFilters) {
  struct Case {
    const char* oldFilter;
    QStringList expected;
  };
  // The pattern part decides what Qt shows: "*.txt" in the first description gives way to "*.TXT"
  // from after the bar. Semicolons become spaces, a description left without a pattern ("sem par")
  // is dropped, and empty text gives an empty list.
  const Case cases[] = {
      {"All files (*.txt)|*.TXT", {"All files (*.TXT)"}},
      {"Texto|*.txt;*.lay|Todos|*.*", {"Texto (*.txt *.lay)", "Todos (*.*)"}},
      {"Dados|*.TXT|sem par", {"Dados (*.TXT)"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(nameFiltersOf(c.oldFilter), c.expected) << c.oldFilter;
}

TEST(SaveDialogFilters, AFiltersExtensionIsItsFirstPlainPattern) {
  struct Case {
    const char* filter;
    std::optional<QString> extension;
  };
  // With several patterns the first one counts, so "*.txt *.lay" gives txt. "*.*" names no single
  // extension and "dados*" has no dot, so neither gives one.
  const Case cases[] = {
      {"All files (*.TXT)", QStringLiteral("TXT")},
      {"Pasta de trabalho do Excel (*.xlsx)", QStringLiteral("xlsx")},
      {"CSV UTF-8, separado por vírgulas (*.csv)", QStringLiteral("csv")},
      {"Texto (*.txt *.lay)", QStringLiteral("txt")},
      {"Todos (*.*)", std::nullopt},
      {"Dados (dados*)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(extensionOfFilter(QString::fromUtf8(c.filter)), c.extension) << c.filter;
}

// Holds a complete request that a test changes in the one field it is about, leaving the rest
// valid.
class SaveDialogTest : public DesktopTest {
 protected:
  SaveDialogTest() {
    form.setCaption("RESULTADO");
    form.Show();
    request.title = "Gravar";
    request.defaultExtension = "TXT";
    request.filter = "All files (*.txt)|*.TXT";
    // The request carries program text, not a Qt path. windowsPathText gives no value for a path
    // the program cannot write, so the temporary folder's path must be one it can.
    request.initialDirectory = *windowsPathText(folder.path());
  }

  // Answers the next dialogs with these names, in order (an empty name cancels).
  void answer(std::vector<QString> names) {
    // The watcher keeps its own copy of the names and its position in them, so one call to answer
    // serves a series of dialogs. A dialog beyond the end of the list is cancelled like an empty
    // name, which keeps an unexpected extra dialog from waiting for a user.
    platform.watchFileDialogs([this, names, next = std::size_t{0}](QFileDialog& dialog) mutable {
      // Recorded before the answer, since choosing a name could move the dialog to another folder.
      dialogDirectories.push_back(dialog.directory().absolutePath());
      const QString name = next < names.size() ? names[next++] : QString();
      if (name.isEmpty()) {
        dialog.reject();
        return;
      }
      dialog.selectFile(name);
      static_cast<QDialog&>(dialog).accept();  // QFileDialog hides it; the dialog still takes it
    });
  }

  QTemporaryDir folder;
  CountingForm form{app, "FRESULTADO"};
  kit::SaveFileRequest request;
  std::vector<QString> dialogDirectories;
};

TEST_F(SaveDialogTest, TheChosenNameComesBackAsProgramTextWithTheDefaultExtension) {
  answer({QStringLiteral("consulta")});
  const std::optional<kit::SaveFileChoice> chosen = platform.askSaveFileName(request);
  ASSERT_TRUE(chosen.has_value());
  // The typed name has no extension, so "consulta" becomes "consulta.TXT" from defaultExtension,
  // with the folder in front and in the program's path form.
  EXPECT_EQ(chosen->fileName, *windowsPathText(folder.path() + QStringLiteral("/consulta.TXT")));
  EXPECT_EQ(dialogDirectories, std::vector<QString>{QDir(folder.path()).absolutePath()});
  // Left for the event loop to delete (a test runs no loop of its own: its deletions are done here).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // allWidgets lists hidden widgets too, so a dialog that was merely hidden would be found here.
  for (QWidget* widget : QApplication::allWidgets()) EXPECT_EQ(qobject_cast<QFileDialog*>(widget), nullptr);
}

// Qt's dialogs open where the last one was left (the chart's picture, another program's file):
// without a folder of the program's, the dialog opens in the current one, as the old one did.
TEST_F(SaveDialogTest, WithoutAFolderItOpensInTheCurrentOneNotWhereTheLastDialogWasLeft) {
  // Two names for two asks: the first leaves Qt's last visited folder at the fixture's, which the
  // second must not open in.
  answer({QStringLiteral("consulta"), QStringLiteral("outra")});
  ASSERT_TRUE(platform.askSaveFileName(request).has_value());
  QTemporaryDir current;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  request.initialDirectory.clear();
  const std::optional<kit::SaveFileChoice> chosen = platform.askSaveFileName(request);
  // Put back before the next assertion, which would leave the test at once on failure with the
  // process still inside a folder about to be deleted.
  QDir::setCurrent(before);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->fileName, *windowsPathText(current.path() + QStringLiteral("/outra.TXT")));
}

// The typed "dados" matches no file by itself; it collides with "dados.TXT" once the extension is
// added, so the question has to be about the completed name.
TEST_F(SaveDialogTest, ANameWithoutExtensionIsAskedAboutWhenItsTxtFileExists) {
  QFile existing(folder.filePath(QStringLiteral("dados.TXT")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  QString question;
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    // The dialog's own question comes up inside its accept: answer it once it is there.
    QTimer::singleShot(0, &dialog, [&question] {
      // While the question is open it is the active modal widget, in front of the file dialog that
      // raised it.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      question = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    dialog.selectFile(QStringLiteral("dados"));
    static_cast<QDialog&>(dialog).accept();
  });
  const std::optional<kit::SaveFileChoice> chosen = platform.askSaveFileName(request);
  EXPECT_TRUE(question.contains(QStringLiteral("dados.TXT"))) << question.toStdString();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->fileName, *windowsPathText(folder.path() + QStringLiteral("/dados.TXT")));
}

// The filter picked in the dialog outranks defaultExtension, which stays "TXT" throughout. Of the
// three names made from "dados" just "dados.xlsx" exists, so the middle case alone brings up the
// question.
TEST_F(SaveDialogTest, ANameTypedUnderAnotherFilterGetsThatFiltersExtensionAndQuestion) {
  request.filter = text::ansi(
      "All files (*.txt)|*.TXT|Pasta de trabalho do Excel (*.xlsx)|*.xlsx|"
      "CSV UTF-8, separado por vírgulas (*.csv)|*.csv");
  QFile existing(folder.filePath(QStringLiteral("dados.xlsx")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  struct Case {
    std::size_t filter;
    QString written;
    bool asked;
  };
  for (const Case& c : {Case{0, QStringLiteral("dados.TXT"), false}, Case{1, QStringLiteral("dados.xlsx"), true},
                        Case{2, QStringLiteral("dados.csv"), false}}) {
    QString question;
    platform.watchFileDialogs([&](QFileDialog& dialog) {
      // The dialog is the timer's context, so Qt drops the call if the dialog is destroyed before
      // it fires.
      QTimer::singleShot(0, &dialog, [&question] {
        // Two of the three cases raise no question: the cast then gives null and the text stays
        // empty.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          question = box->text();
          box->button(QMessageBox::Yes)->click();
        }
      });
      // The position in the request's filter text is also the position in the dialog's list. value
      // gives an empty string, not a crash, if the list is shorter.
      dialog.selectNameFilter(dialog.nameFilters().value(static_cast<qsizetype>(c.filter)));
      dialog.selectFile(QStringLiteral("dados"));
      static_cast<QDialog&>(dialog).accept();
    });
    const std::optional<kit::SaveFileChoice> chosen = platform.askSaveFileName(request);
    ASSERT_TRUE(chosen.has_value()) << c.filter;
    EXPECT_EQ(chosen->fileName, *windowsPathText(folder.path() + QLatin1Char('/') + c.written));
    // The choice reports the filter as a position from 0, the same numbering that chosenFilter
    // uses on the way in.
    EXPECT_EQ(chosen->filter, c.filter);
    EXPECT_EQ(question.contains(QStringLiteral("dados.xlsx")), c.asked) << question.toStdString();
  }
}

TEST_F(SaveDialogTest, TheDialogStartsAtTheFilterChosen) {
  request.filter = "Texto|*.TXT|Planilha|*.xlsx|Dados|*.csv";
  // Position 2 shows that the number is really carried over, since a dialog that ignored it would
  // start at the first filter, as position 0 does.
  for (std::size_t chosen : {0u, 2u}) {
    request.chosenFilter = chosen;
    QString selected;
    platform.watchFileDialogs([&selected](QFileDialog& dialog) {
      selected = dialog.selectedNameFilter();
      dialog.reject();
    });
    EXPECT_EQ(platform.askSaveFileName(request), std::nullopt);
    EXPECT_EQ(selected, chosen == 0 ? QStringLiteral("Texto (*.TXT)") : QStringLiteral("Dados (*.csv)"));
  }
}

// "*.TXT" is what the filter shows already: the name field starts empty, not with the pattern.
TEST_F(SaveDialogTest, TheDialogStartsWithARealNameButNotWithAPattern) {
  for (const auto& [fileName, shown] : {std::pair<std::string, QString>{"*.TXT", QString()},
                                        std::pair<std::string, QString>{"dados.TXT", QStringLiteral("dados.TXT")}}) {
    request.fileName = fileName;
    QStringList selected;
    platform.watchFileDialogs([&selected](QFileDialog& dialog) {
      // With no name the dialog's selection is its folder.
      for (const QString& file : dialog.selectedFiles()) {
        if (!QFileInfo(file).isDir()) selected << QFileInfo(file).fileName();
      }
      dialog.reject();
    });
    EXPECT_EQ(platform.askSaveFileName(request), std::nullopt);
    // value(0) gives an empty string for an empty list, which is what the pattern "*.TXT" should
    // leave; "dados.TXT" gives the one name.
    EXPECT_EQ(selected.value(0), shown) << fileName;
  }
}

TEST_F(SaveDialogTest, QtsOwnTextsInTheDialogArePortuguese) {
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm"))) {
    GTEST_SKIP() << "Qt's Portuguese translation is not installed";
  }
  // The translator must be held until the dialog has been read: Qt removes a translator from the
  // application when it is destroyed.
  const std::unique_ptr<QTranslator> portuguese = installQtTranslations();
  ASSERT_NE(portuguese, nullptr);
  QStringList buttons;
  QStringList labels;
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      // Buttons that show just an icon have no text to compare.
      if (!button->text().isEmpty()) buttons << button->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    dialog.reject();
  });
  EXPECT_FALSE(platform.askSaveFileName(request).has_value());
  EXPECT_TRUE(buttons.contains(QStringLiteral("Cancelar"))) << buttons.join(u'|').toStdString();
  // The list is searched for a whole entry, so "Cancelar" does not count as "Cancel".
  EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(u'|').toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("Look in:"))) << labels.join(u'|').toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("File &name:"))) << labels.join(u'|').toStdString();
}

// The question about replacing comes once the dialog is answered: the dialog is gone by then.
// Left hidden until the event loop ran, its widgets would all be unblocked as the box closes.
TEST_F(SaveDialogTest, TheDialogAnsweredIsGoneWhenABoxFollows) {
  answer({QStringLiteral("consulta")});
  std::vector<int> dialogsUnderTheBox;
  platform.watchMessageBoxes([&dialogsUnderTheBox](const QMessageBox&) {
    int dialogs = 0;
    // Each widget that is a file dialog adds 1, hidden ones included.
    for (QWidget* widget : QApplication::allWidgets()) dialogs += qobject_cast<QFileDialog*>(widget) != nullptr;
    dialogsUnderTheBox.push_back(dialogs);
  });
  // Inside a handler, as "GRAVAR" asks: the box's own loop does not delete what the handler's
  // loop is to delete.
  QEventLoop handlerLoop;
  // Queued before exec so that both asks run inside handlerLoop; quit then ends the loop and lets
  // the test go on.
  QTimer::singleShot(0, &handlerLoop, [&] {
    EXPECT_TRUE(platform.askSaveFileName(request).has_value());
    EXPECT_FALSE(platform.askYesNo("qav94", "O arquivo consulta.TXT já existe. Deseja substituí-lo?"));
    handlerLoop.quit();
  });
  handlerLoop.exec();
  // One entry of 0 proves two things: a single box came up, and no file dialog existed at that
  // moment.
  EXPECT_EQ(dialogsUnderTheBox, std::vector<int>{0});
}

// A cancelled dialog must end the ask without a warning, unlike a refused name.
TEST_F(SaveDialogTest, CancellingGivesNoName) {
  answer({QString()});
  EXPECT_FALSE(platform.askSaveFileName(request).has_value());
  EXPECT_TRUE(boxes.empty());
}

// One ask uses both names: the Cyrillic one has no form in the program's text, so a warning names
// it and a second dialog opens, which takes "dados.TXT".
TEST_F(SaveDialogTest, ANameTheProgramCannotHoldIsRefusedAndAskedAgain) {
  answer({QString::fromUtf8("консульта.TXT"), QStringLiteral("dados.TXT")});
  const std::optional<kit::SaveFileChoice> chosen = platform.askSaveFileName(request);
  // Asserted, not just expected, because the lines below index the first box.
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_TRUE(boxes[0].contains(QString::fromUtf8("консульта.TXT"))) << boxes[0].toStdString();
  EXPECT_EQ(boxCaptions[0], QStringLiteral("qav94"));
  EXPECT_EQ(boxIcons[0], QMessageBox::Warning);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->fileName, *windowsPathText(folder.path() + QStringLiteral("/dados.TXT")));
}

}  // namespace
}  // namespace qav94::desktop::test
