#include "desktop/desktop_printer.hpp"

#include "desktop/font_mapping.hpp"
#include "desktop/qt_text.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace qav94::desktop {
namespace {

// A name of the date and time in the folder, with a number added when it is taken already.
QString freeFileName(const QDir& folder) {
  const QString stem = QStringLiteral("qav94-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = stem + QStringLiteral(".pdf");
  for (int n = 2; folder.exists(name); ++n)
    name = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf");
  return folder.filePath(name);
}

// Whether the file ends as every complete PDF file does. The PDF engine does not report a write
// that failed (a full disk), which leaves a file cut short.
bool endsAsAPdfFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kTail = 32;
  if (!file.seek(std::max<qint64>(0, file.size() - kTail))) return false;
  return file.read(kTail).trimmed().endsWith("%%EOF");
}

}  // namespace

DesktopPrinter::DesktopPrinter() = default;

DesktopPrinter::~DesktopPrinter() { abortDoc(); }

void DesktopPrinter::beginDoc(const std::string& fileFolder) {
  if (painter_) throw kit::PrinterError(text::ansi("Já há um documento em impressão."));
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
  file_.clear();
  documentFile_.clear();
  if (!fileOnly_ && !installed.isNull()) {
    printer_->setPrinterName(installed.printerName());
  } else {
    const QDir folder(QString::fromStdString(text::hostPath(fileFolder).string()));
    if (!folder.exists()) {
      throw kit::PrinterError(text::ansi("Não há impressora, e o diretório ") +
                              text::shownPath(text::hostPath(fileFolder)) +
                              text::ansi(" para o arquivo PDF não existe."));
    }
    file_ = freeFileName(folder);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file_);
  }
  printer_->setDocName(QStringLiteral("SAFRALIS - 1994"));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    const QString target = file_.isEmpty() ? printer_->printerName() : file_;
    painter_.reset();
    printer_.reset();
    throw kit::PrinterError(text::ansi("A impressão não pôde começar em ") + toAnsi(target) + ".");
  }
  fontChanged();
  if (!file_.isEmpty()) documentFile_ = text::shownPath(file_.toStdString());
}

void DesktopPrinter::endDoc() {
  requireOpen();
  if (!painter_->end() || printer_->printerState() == QPrinter::Error) fail("ao terminar o documento");
  if (!file_.isEmpty() && !endsAsAPdfFile(file_)) fail("ao gravar o arquivo PDF");
  painter_.reset();
  printer_.reset();
}

void DesktopPrinter::abortDoc() {
  if (!painter_) return;
  printer_->abort();
  if (painter_->isActive()) painter_->end();
  close();
  if (!file_.isEmpty()) QFile::remove(file_);
  documentFile_.clear();
}

void DesktopPrinter::close() {
  painter_.reset();
  printer_.reset();
}

void DesktopPrinter::newPage() {
  requireOpen();
  if (!printer_->newPage() || printer_->printerState() == QPrinter::Error) fail("ao começar uma página");
}

std::int64_t DesktopPrinter::textWidth(const std::string& text) {
  requireOpen();
  return QFontMetrics(qtFont_, printer_.get()).horizontalAdvance(toQString(text));
}

std::int64_t DesktopPrinter::textHeight(const std::string&) {
  requireOpen();
  return QFontMetrics(qtFont_, printer_.get()).height();
}

void DesktopPrinter::textOut(std::int64_t x, std::int64_t y, const std::string& text) {
  requireOpen();
  painter_->drawText(QPoint(static_cast<int>(x), static_cast<int>(y) + ascent_), toQString(text));
}

std::int64_t DesktopPrinter::pageWidth() const {
  requireOpen();
  return printer_->width();
}

std::int64_t DesktopPrinter::pageHeight() const {
  requireOpen();
  return printer_->height();
}

void DesktopPrinter::fontChanged() {
  if (!painter_) return;
  const kit::PrinterFont& wanted = font();
  QFont chosen(familyFor(wanted.name.empty() ? std::string_view("Courier New") : std::string_view(wanted.name)));
  chosen.setStyleHint(QFont::Monospace);
  chosen.setPointSize(wanted.points);
  chosen.setBold(wanted.bold);
  qtFont_ = QFont(chosen, printer_.get());
  painter_->setFont(qtFont_);
  ascent_ = QFontMetrics(qtFont_, printer_.get()).ascent();
}

void DesktopPrinter::requireOpen() const {
  if (!painter_) throw kit::PrinterError(text::ansi("Nenhum documento em impressão."));
}

void DesktopPrinter::fail(const char* what) {
  const QString target = file_.isEmpty() ? printer_->printerName() : file_;
  abortDoc();
  throw kit::PrinterError(text::ansi("A impressora falhou ") + text::ansi(what) + " (" + toAnsi(target) + ").");
}

}  // namespace qav94::desktop
