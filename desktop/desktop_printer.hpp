#pragma once
// The printer canvas on the desktop: the system's default printer, without a dialog; where
// there is none, a PDF file in the folder the program names (in the user's documents folder,
// else home, when that folder cannot take a new file), called after the date and time.
// Pages are handed on as they end, so a long report does not grow in memory.

#include <functional>
#include <memory>

#include <QFont>
#include <QString>

#include "kit/printer.hpp"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace qav94::desktop {

class SystemFile;

class DesktopPrinter final : public kit::Printer {
 public:
  DesktopPrinter();
  ~DesktopPrinter() override;
  DesktopPrinter(const DesktopPrinter&) = delete;
  DesktopPrinter& operator=(const DesktopPrinter&) = delete;

  // Tests: every document goes to a file, even where a printer is installed.
  void useFileOnly() { fileOnly_ = true; }
  // Called after each page begun, while the print holds the program.
  void onEachPage(std::function<void()> call) { eachPage_ = std::move(call); }

  void beginDoc(const std::string& fileFolder) override;
  void endDoc() override;
  void abortDoc() override;
  void newPage() override;
  std::int64_t textWidth(const std::string& text) override;
  std::int64_t textHeight(const std::string& text) override;
  void textOut(std::int64_t x, std::int64_t y, const std::string& text) override;
  std::int64_t pageWidth() const override;
  std::int64_t pageHeight() const override;
  std::string documentFile() const override { return documentFile_; }

 private:
  void fontChanged() override;
  void requireOpen() const;
  // The document's PDF file, in the start folder or, when that cannot take a new file, in the
  // user's documents folder or home. PrinterError naming the folders and causes.
  void openDocumentFile(const QString& startFolder);
  // Raises the printer's error after an operation that failed.
  [[noreturn]] void fail(const char* what);
  void discard();

  bool fileOnly_ = false;
  std::function<void()> eachPage_;
  std::unique_ptr<QPrinter> printer_;  // the printer, or the model of the PDF file's page
  std::unique_ptr<SystemFile> pdfFile_;
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QPagedPaintDevice* device_ = nullptr;  // what is painted on: the printer or the PDF writer
  std::unique_ptr<QPainter> painter_;
  QString file_;  // host path of the document's file, or empty
  std::string documentFile_;
  QFont qtFont_;
  int ascent_ = 0;
};

}  // namespace qav94::desktop
