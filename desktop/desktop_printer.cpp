/*
 * Paints one document at a time on a device chosen when it begins: the installed printer, or a PDF
 * writer over a newly created file. An existing painter means a document is open; beginDoc makes
 * it, the measuring, drawing and paging calls demand it, and endDoc or abortDoc drops it. A
 * failure while paging or ending goes through one place that aborts the document, deletes its PDF
 * file and throws. The file's path outlives the document, so it can still be asked for after a
 * good end.
 */
#include "desktop/desktop_printer.hpp"

#include <cerrno>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "desktop/font_mapping.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/system_file.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"
#include "text/system_error_text.hpp"

namespace qav94::desktop {
namespace {

std::string shown(const QString& hostPath) { return text::shownPath(hostPath.toStdString()); }

// Creates a file of the date and time in the folder, with a number added when the name is
// taken already. False with the system's error otherwise.
bool createDocumentFile(SystemFile& file, const QDir& folder, QString& path) {
  const QString stem = QStringLiteral("qav94-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  path = folder.filePath(stem + QStringLiteral(".pdf"));
  // Only a name already taken leads to another try: stem.pdf, then stem-2.pdf, stem-3.pdf and so
  // on. Any other error would meet the next name too, so it ends the loop.
  for (int n = 2; !file.create(path); ++n) {
    if (file.error() != EEXIST) return false;
    path = folder.filePath(stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf"));
  }
  return true;
}

// A folder that cannot take a new file at all, as a shared or installed data folder: the
// document goes to the user's own folders instead.
bool refusesNewFiles(int error) { return error == EACCES || error == EROFS || error == EPERM; }

// Where a document goes after the start folder: the user's documents folder, else home.
QStringList userFolders() {
  QStringList folders;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) folders.append(documents);
  const QString home = QDir::homePath();
  // Home is left out when it is the documents folder as well, so the same folder is not tried
  // twice.
  if (!home.isEmpty() && !folders.contains(home)) folders.append(home);
  return folders;
}

}  // namespace

DesktopPrinter::DesktopPrinter() = default;

// A document still open here was never ended, so it is aborted and its PDF file removed.
DesktopPrinter::~DesktopPrinter() { abortDoc(); }

void DesktopPrinter::beginDoc(const std::string& fileFolder) {
  if (painter_) throw kit::PrinterError(text::ansi("Já há um documento em impressão."));
  // An empty file_ means from here on that the document goes to the printer; the error texts and
  // abortDoc rely on it.
  file_.clear();
  documentFile_.clear();
  const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setDocName(QStringLiteral("SAFRALIS - 1994"));
  if (!fileOnly_ && !installed.isNull()) {
    printer_->setPrinterName(installed.printerName());
    device_ = printer_.get();
  } else {
    openDocumentFile(QString::fromStdString(text::hostPath(fileFolder).string()));
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device_)) {
    const QString target = file_.isEmpty() ? printer_->printerName() : file_;
    discard();
    throw kit::PrinterError(text::ansi("A impressão não pôde começar em ") + toAnsi(target) + ".");
  }
  // The font may have been set before there was a device to measure it on, so it is applied now.
  fontChanged();
  if (!file_.isEmpty()) documentFile_ = shown(file_);
}

void DesktopPrinter::openDocumentFile(const QString& startFolder) {
  if (!QDir(startFolder).exists()) {
    printer_.reset();
    throw kit::PrinterError(text::ansi("Não há impressora, e o diretório ") + shown(startFolder) +
                            text::ansi(" para o arquivo PDF não existe."));
  }
  // The page as the printer's PDF output lays it out, so the report's pages are the same.
  printer_->setOutputFormat(QPrinter::PdfFormat);
  // From here printer_ only lends its name, resolution and page layout to the PDF writer; nothing
  // is painted on it.
  pdfFile_ = std::make_unique<SystemFile>();
  std::string refusals;
  const QStringList folders = QStringList{startFolder} + userFolders();
  for (const QString& folder : folders) {
    if (createDocumentFile(*pdfFile_, QDir(folder), file_)) break;
    const int error = pdfFile_->error();
    refusals += (refusals.empty() ? "" : ", ") + shown(folder) + " (" + text::systemErrorText(error) + ")";
    file_.clear();
    // Only a folder that refuses new files leads on to the next one. Another error, such as a full
    // disk, stops the search, and file_ left empty marks the failure.
    if (!refusesNewFiles(error)) break;
  }
  if (file_.isEmpty()) {
    discard();
    throw kit::PrinterError(text::ansi("Não há impressora, e o arquivo PDF não pôde ser criado em ") + refusals + ".");
  }
  pdfWriter_ = std::make_unique<QPdfWriter>(pdfFile_.get());
  pdfWriter_->setTitle(printer_->docName());
  pdfWriter_->setResolution(printer_->resolution());
  pdfWriter_->setPageLayout(printer_->pageLayout());
  device_ = pdfWriter_.get();
}

void DesktopPrinter::endDoc() {
  requireOpen();
  // The painter ends before the file is closed, because the PDF writer still writes the rest of
  // the document then.
  if (!painter_->end() || (device_ == printer_.get() && printer_->printerState() == QPrinter::Error)) {
    fail("ao terminar o documento");
  }
  if (pdfFile_) {
    pdfFile_->close();
    if (pdfFile_->error() != 0) fail("ao gravar o arquivo PDF");
  }
  discard();
}

void DesktopPrinter::abortDoc() {
  // After endDoc there is no painter, so a late abort does nothing and the finished file stays.
  if (!painter_) return;
  if (device_ == printer_.get()) printer_->abort();
  if (painter_->isActive()) painter_->end();
  if (pdfFile_) pdfFile_->close();
  discard();
  if (!file_.isEmpty()) QFile::remove(file_);
  documentFile_.clear();
}

// The order matters: the painter goes before the device it paints on, and the PDF writer before
// the file it writes to. file_ is kept, as abortDoc still needs it to delete the file.
void DesktopPrinter::discard() {
  painter_.reset();
  device_ = nullptr;
  pdfWriter_.reset();
  pdfFile_.reset();
  printer_.reset();
}

void DesktopPrinter::newPage() {
  requireOpen();
  const bool begun = device_->newPage();
  // The file's error is looked at first, so that a failed write is reported as such and not as a
  // page that could not begin.
  if (pdfFile_ && pdfFile_->error() != 0) fail("ao gravar o arquivo PDF");
  if (!begun || (device_ == printer_.get() && printer_->printerState() == QPrinter::Error)) {
    fail("ao começar uma página");
  }
  if (eachPage_) eachPage_();
}

std::int64_t DesktopPrinter::textWidth(const std::string& text) {
  requireOpen();
  return QFontMetrics(qtFont_, device_).horizontalAdvance(toQString(text));
}

// The height is that of a line in the current font, whatever the text, even an empty one.
std::int64_t DesktopPrinter::textHeight(const std::string&) {
  requireOpen();
  return QFontMetrics(qtFont_, device_).height();
}

void DesktopPrinter::textOut(std::int64_t x, std::int64_t y, const std::string& text) {
  requireOpen();
  // Callers give the top of the text, while drawText wants the baseline: with y 100 and an ascent
  // of 40 the baseline lies at 140.
  painter_->drawText(QPoint(static_cast<int>(x), static_cast<int>(y) + ascent_), toQString(text));
}

std::int64_t DesktopPrinter::pageWidth() const {
  requireOpen();
  return device_->width();
}

std::int64_t DesktopPrinter::pageHeight() const {
  requireOpen();
  return device_->height();
}

void DesktopPrinter::fontChanged() {
  if (!painter_) return;
  const kit::PrinterFont& wanted = font();
  QFont chosen(familyFor(wanted.name.empty() ? std::string_view("Courier New") : std::string_view(wanted.name)));
  chosen.setStyleHint(QFont::Monospace);
  chosen.setPointSize(wanted.points);
  chosen.setBold(wanted.bold);
  // Bound to the device, the point size is turned into dots at the device's resolution and not the
  // screen's.
  qtFont_ = QFont(chosen, device_);
  painter_->setFont(qtFont_);
  ascent_ = QFontMetrics(qtFont_, device_).ascent();
}

void DesktopPrinter::requireOpen() const {
  if (!painter_) throw kit::PrinterError(text::ansi("Nenhum documento em impressão."));
}

// The PDF file's failure names the file and the cause the system gave; the printer's, the printer.
void DesktopPrinter::fail(const char* what) {
  // Target and error are read before abortDoc, which destroys the printer and the file object they
  // come from.
  const std::string target = file_.isEmpty() ? toAnsi(printer_->printerName()) : shown(file_);
  const int error = pdfFile_ ? pdfFile_->error() : 0;
  abortDoc();
  if (error != 0) {
    throw kit::PrinterError(text::ansi("A impressora falhou ") + text::ansi(what) + " " + target + ": " +
                            text::systemErrorText(error) + ".");
  }
  throw kit::PrinterError(text::ansi("A impressora falhou ") + text::ansi(what) + " (" + target + ").");
}

}  // namespace qav94::desktop
