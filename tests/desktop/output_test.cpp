// Saving and printing a result on the desktop: the save dialog's answer to the two files, and
// the report as a PDF file in the start directory where no printer is used.

#include <atomic>
#include <signal.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "query_fixture.hpp"
#include "text/encoding.hpp"

namespace qav94::desktop::test {
namespace {

class OutputTest : public QueryTest {
 protected:
  OutputTest() {
    // The report's file goes to the start directory: a scratch one here.
    program.DirInicial = text::programPathText(start.path().toStdString());
    platform.desktopPrinter().useFileOnly();
  }

  // Runs a query and, once its window is on screen, body; then "OK".
  void inResultWindow(const std::function<void()>& body) {
    runProgram([this, body] {
      goToToolbar();
      chooseRequest(3);
      QTimer::singleShot(0, [this, body] {
        settle();
        body();
        clickButton(program.FRESULTADO.BitBtn1);
      });
      clickSpeedButton(program.fundo2.SpeedButton4);
    });
  }

  QString label2() { return toQString(program.FRESULTADO.Label2.caption()); }

  QTemporaryDir start, saved;
};

// The number of pages of a PDF file, by its page objects.
int pdfPages(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

TEST_F(OutputTest, TheResultIsSavedThroughTheDialogAndPrintedToAPdfFile) {
  platform.watchFileDialogs([this](QFileDialog& dialog) {
    dialog.selectFile(QDir(saved.path()).filePath(QStringLiteral("acre")));  // the dialog adds TXT
    static_cast<QDialog&>(dialog).accept();
  });
  QString pdfFile;
  inResultWindow([&] {
    clickButton(program.FRESULTADO.BitBtn4);
    processEvents();
    EXPECT_EQ(toQString(program.FRESULTADO.Label3.caption()), QStringLiteral("Gravação concluida"));
    saveScreenshot(windowOf(program.FRESULTADO), QStringLiteral("result-saved"));

    clickButton(program.FRESULTADO.BitBtn3);
    processEvents();
    const QStringList pdfs = QDir(start.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^qav94-\\d{8}-\\d{6}\\.pdf$")).match(pdfs[0]).hasMatch())
        << pdfs[0].toStdString();
    pdfFile = QDir(start.path()).filePath(pdfs[0]);
    EXPECT_EQ(label2(), QStringLiteral("Impressão concluida  ") + pdfs[0]);
    saveScreenshot(windowOf(program.FRESULTADO), QStringLiteral("result-printed"));
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
  EXPECT_TRUE(QFile::exists(QDir(saved.path()).filePath(QStringLiteral("acre.TXT"))));
  EXPECT_TRUE(QFile::exists(QDir(saved.path()).filePath(QStringLiteral("acre.LAY"))));

  QFile pdf(pdfFile);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // 23 records of 3 + 12 lines: a few to a page, more than one page.
  EXPECT_GT(pdfPages(bytes), 1);
  // For the eye: pdftoppm -png screenshots/report.pdf
  QFile::remove(QStringLiteral(QAV94_SCREENSHOT_DIR "/report.pdf"));
  EXPECT_TRUE(QFile::copy(pdfFile, QStringLiteral(QAV94_SCREENSHOT_DIR "/report.pdf")));
}

// Each filter of the dialog, chosen as the user chooses it, gives its form of file: the name typed
// without extension gets the filter's.
TEST_F(OutputTest, EachFormIsSavedThroughTheDialogsFilter) {
  const QStringList offered = {QStringLiteral("All files (*.TXT)"),
                               QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"),
                               QStringLiteral("CSV UTF-8, separado por vírgulas (*.csv)")};
  qsizetype filter = 0;
  QStringList shownFilters;
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    shownFilters = dialog.nameFilters();
    dialog.selectNameFilter(offered.value(filter));
    dialog.selectFile(QStringLiteral("acre"));
    if (filter == 1) saveScreenshot(dialog, QStringLiteral("save-dialog-workbook"));
    dialog.setDirectory(saved.path());
    dialog.selectFile(QStringLiteral("acre"));
    static_cast<QDialog&>(dialog).accept();
  });
  const QStringList panels = {QStringLiteral("acre.TXT"), QStringLiteral("acre.xlsx"), QStringLiteral("acre.csv")};
  inResultWindow([&] {
    for (filter = 0; filter < offered.size(); ++filter) {
      clickButton(program.FRESULTADO.BitBtn4);
      processEvents();
      EXPECT_EQ(shownFilters, offered);
      EXPECT_EQ(toQString(program.FRESULTADO.Label3.caption()), QStringLiteral("Gravação concluida"));
      EXPECT_TRUE(toQString(program.FRESULTADO.Panel1.caption()).endsWith(panels[filter] + QStringLiteral(" Gravado")))
          << program.FRESULTADO.Panel1.caption();
      EXPECT_EQ(widgetOf(program.FRESULTADO.Panel2).isVisible(), filter == 0);
      if (filter == 1) saveScreenshot(windowOf(program.FRESULTADO), QStringLiteral("result-saved-workbook"));
    }
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
  const QDir written(saved.path());
  EXPECT_EQ(written.entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{QStringLiteral("acre.LAY"), QStringLiteral("acre.TXT"), QStringLiteral("acre.csv"),
                         QStringLiteral("acre.xlsx")}));
  QFile workbook(written.filePath(QStringLiteral("acre.xlsx")));
  ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
  EXPECT_TRUE(workbook.readAll().startsWith("PK\x03\x04"));  // a zip container
  QFile csv(written.filePath(QStringLiteral("acre.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_TRUE(csv.readAll().startsWith("UF,COD_ITEM,NOME_ITEM,AP401,"));
}

// Saved over, the program asks once, naming the two files; the dialog itself does not ask.
TEST_F(OutputTest, SavingOverOldFilesAsksOnceNamingBoth) {
  for (const char* name : {"acre.TXT", "acre.LAY"}) {
    QFile old(QDir(saved.path()).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  QStringList dialogQuestions;
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog, &dialogQuestions] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr && box->parentWidget() == &dialog) {
        dialogQuestions << box->text();
        box->button(QMessageBox::Yes)->click();
      }
    });
    dialog.selectFile(QDir(saved.path()).filePath(QStringLiteral("acre")));  // the dialog adds TXT
    static_cast<QDialog&>(dialog).accept();
  });
  platform.watchMessageBoxes([this](QMessageBox& box) {
    boxes.push_back(box.text());
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->click();
  });
  inResultWindow([&] {
    clickButton(program.FRESULTADO.BitBtn4);
    processEvents();
    EXPECT_EQ(toQString(program.FRESULTADO.Label3.caption()), QStringLiteral("Gravação concluida"));
  });
  EXPECT_EQ(dialogQuestions, QStringList{});
  const QString folder = QDir(saved.path()).absolutePath();
  EXPECT_EQ(boxes, (std::vector<QString>{QStringLiteral("Os arquivos ") + folder + QStringLiteral("/acre.TXT e ") +
                                         folder + QStringLiteral("/acre.LAY já existem. Deseja substituí-los?")}));
  QFile data(QDir(saved.path()).filePath(QStringLiteral("acre.TXT")));
  ASSERT_TRUE(data.open(QIODevice::ReadOnly));
  EXPECT_NE(data.readAll(), QByteArray("old"));
}

TEST_F(OutputTest, APrintThatCannotStartIsReportedAndLeavesNoFile) {
  program.DirInicial += "\\gone";
  inResultWindow([&] {
    clickButton(program.FRESULTADO.BitBtn3);
    processEvents();
    EXPECT_EQ(label2(), QStringLiteral("Impressão não concluida"));
    for (const kit::BitBtn* button :
         {&program.FRESULTADO.BitBtn1, &program.FRESULTADO.BitBtn3, &program.FRESULTADO.BitBtn4}) {
      EXPECT_TRUE(widgetOf(*button).isEnabled()) << button->name();
    }
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("PDF"))) << boxes[0].toStdString();
  EXPECT_TRUE(QDir(start.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// A PDF file whose writing stops midway, as on a full disk (the file-size limit stops it here),
// is a failed print: no part of it is left.
TEST_F(OutputTest, APdfFileCutShortIsAFailedPrintAndIsRemoved) {
  inResultWindow([&] {
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 8192;  // the report takes about 30 KiB
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    clickButton(program.FRESULTADO.BitBtn3);
    processEvents();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(label2(), QStringLiteral("Impressão não concluida"));
  });
  ASSERT_EQ(boxes.size(), 1u);
  // The cause the system gave, in the user's language.
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("PDF"))) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("o arquivo excede o tamanho permitido"))) << boxes[0].toStdString();
  EXPECT_TRUE(QDir(start.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// A folder the program cannot write a new file into: a read-only one for a user; root writes
// anywhere but in the kernel's /sys.
QString folderThatRefusesNewFiles(const QTemporaryDir& scratch) {
  if (::geteuid() == 0) return QStringLiteral("/sys");
  const QString folder = QDir(scratch.path()).filePath(QStringLiteral("read-only"));
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  return folder;
}

// The user's folders for a test: HOME set to a scratch folder, restored afterwards.
class UserHome {
 public:
  UserHome() : previous_(qgetenv("HOME")) { qputenv("HOME", home.path().toLocal8Bit()); }
  ~UserHome() { qputenv("HOME", previous_); }
  UserHome(const UserHome&) = delete;
  UserHome& operator=(const UserHome&) = delete;

  QTemporaryDir home;

 private:
  QByteArray previous_;
};

// A start folder that cannot take the PDF (a shared or installed data folder) sends it to the
// user's documents folder, else home; the status line names it with its folder.
class PdfFolderTest : public OutputTest {
 protected:
  void printsInto(const QString& expectedFolder) {
    QTemporaryDir scratch;
    program.DirInicial = text::programPathText(folderThatRefusesNewFiles(scratch).toStdString());
    inResultWindow([&] {
      clickButton(program.FRESULTADO.BitBtn3);
      processEvents();
      const QStringList pdfs = QDir(expectedFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
      ASSERT_EQ(pdfs.size(), 1);
      EXPECT_EQ(label2(), QStringLiteral("Impressão concluida  ") + QDir(expectedFolder).filePath(pdfs[0]));
      QFile pdf(QDir(expectedFolder).filePath(pdfs[0]));
      ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
      EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
    });
    EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
  }

  UserHome user;
};

TEST_F(PdfFolderTest, APdfTheStartFolderCannotTakeGoesToTheDocumentsFolder) {
  const QString documents = QDir(user.home.path()).filePath(QStringLiteral("Documents"));
  ASSERT_TRUE(QDir().mkpath(documents));
  printsInto(documents);
}

TEST_F(PdfFolderTest, WithoutADocumentsFolderItGoesHome) { printsInto(user.home.path()); }

// Clicks on the greyed buttons while a long print runs, as a user's clicks queued meanwhile:
// when the print ends they are dropped, not replayed as a second print and a save dialog.
TEST_F(OutputTest, ClicksOnTheDisabledButtonsDuringAPrintAreDropped) {
  int dialogs = 0;
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    ++dialogs;
    dialog.reject();
  });
  runProgram([&] {
    goToToolbar();
    // A dozen products: a report of many pages (more would pass the column limit).
    chooseRequest(12);
    QTimer::singleShot(0, [&] {
      settle();
      // Press and release at the middle of each button, made here: widgets are the GUI thread's.
      std::vector<std::pair<QWidget*, QMouseEvent*>> clicks;
      for (const kit::BitBtn* button : {&program.FRESULTADO.BitBtn3, &program.FRESULTADO.BitBtn4}) {
        QWidget* widget = &widgetOf(*button);
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
          clicks.emplace_back(widget,
                              new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
        }
      }
      std::atomic<bool> postedWhilePrinting = false;
      std::thread clicker([&] {
        const QDir starts(start.path());
        // The document's file is made as the print starts.
        while (starts.entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty()) std::this_thread::yield();
        for (const auto& [widget, click] : clicks) QCoreApplication::postEvent(widget, click);
        // A document still being written has no trailer yet.
        QFile pdf(starts.filePath(starts.entryList({QStringLiteral("*.pdf")}, QDir::Files).constFirst()));
        postedWhilePrinting = pdf.open(QIODevice::ReadOnly) && !pdf.readAll().contains("%%EOF");
      });
      clickButton(program.FRESULTADO.BitBtn3);
      clicker.join();
      EXPECT_TRUE(postedWhilePrinting) << "the print ended before the clicks came";
      processEvents();
      clickButton(program.FRESULTADO.BitBtn1);
    });
    clickSpeedButton(program.fundo2.SpeedButton4);
  });
  EXPECT_EQ(QDir(start.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

// A double click on "IMPRIMIR" prints once; on "GRAVAR", its second click does not reach the
// save dialog the first one opened under the pointer (it would land on "Cancelar").
TEST_F(OutputTest, ADoubleClickOnPrintOrSaveIsOneClick) {
  int dialogs = 0;
  bool openAfterSecondClick = false;
  platform.watchFileDialogs([&](QFileDialog& dialog) {
    ++dialogs;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(cancel, Qt::LeftButton);
    QTest::mouseRelease(cancel, Qt::LeftButton);
    QTimer::singleShot(50, &dialog, [&] {
      openAfterSecondClick = dialog.isVisible();
      dialog.reject();
    });
  });
  inResultWindow([&] {
    QWidget& print = widgetOf(program.FRESULTADO.BitBtn3);
    QTest::mousePress(&print, Qt::LeftButton);
    QTest::mouseRelease(&print, Qt::LeftButton);
    // QTest puts a double click's time between clicks; a double click's second press comes
    // within it.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(&print, Qt::LeftButton);
    QTest::mouseRelease(&print, Qt::LeftButton);
    processEvents();
    EXPECT_EQ(QDir(start.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);

    // The second press comes while the first click's dialog is up: the watcher sends it.
    QWidget& save = widgetOf(program.FRESULTADO.BitBtn4);
    QTest::mousePress(&save, Qt::LeftButton);
    QTest::mouseRelease(&save, Qt::LeftButton);
    processEvents();
  });
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(openAfterSecondClick);
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

}  // namespace
}  // namespace qav94::desktop::test
