// Saving and printing a result on the desktop: the save dialog's answer to the two files, and
// the report as a PDF file in the start directory where no printer is used.

#include <signal.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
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
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("PDF"))) << boxes[0].toStdString();
  EXPECT_TRUE(QDir(start.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace qav94::desktop::test
