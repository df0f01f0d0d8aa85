#pragma once
// The printer canvas: one document at a time on the system's default printer (or, where there
// is none, a file), pages of text placed in device units from the top left of the printable
// area. Positions are 64-bit: a high-resolution page is tens of thousands of units high.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qav94::kit {

// The printer could not start a document or failed in one; the text (Windows-1252) says why.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PrinterFont {
  std::string name;
  int points = 10;
  bool bold = false;
  friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

class Printer {
 public:
  virtual ~Printer() = default;

  // Starts a document on its first page. fileFolder (program text): where the document goes
  // as a file when there is no printer. PrinterError when it cannot start.
  virtual void beginDoc(const std::string& fileFolder) = 0;
  // Ends the document: it goes to the printer or is complete in its file. PrinterError.
  virtual void endDoc() = 0;
  // Ends a document that failed and discards it; nothing when no document is open.
  virtual void abortDoc() = 0;
  // Ends the current page and begins the next. PrinterError.
  virtual void newPage() = 0;

  virtual std::int64_t textWidth(const std::string& text) = 0;
  virtual std::int64_t textHeight(const std::string& text) = 0;
  // The text with its top left at (x, y), in the canvas font.
  virtual void textOut(std::int64_t x, std::int64_t y, const std::string& text) = 0;
  virtual std::int64_t pageWidth() const = 0;
  virtual std::int64_t pageHeight() const = 0;
  // The file the last document went to (program text), or empty when it went to a printer.
  virtual std::string documentFile() const = 0;

  // The canvas font, set by parts as the program sets it.
  const PrinterFont& font() const { return font_; }
  void setFontName(std::string name) { changeFont(&PrinterFont::name, std::move(name)); }
  void setFontSize(int points) { changeFont(&PrinterFont::points, points); }
  void setFontBold(bool bold) { changeFont(&PrinterFont::bold, bold); }

 protected:
  // The font changed since the last text (never called for a setting that changes nothing).
  virtual void fontChanged() {}

 private:
  template <class T>
  void changeFont(T PrinterFont::*part, T value) {
    if (font_.*part == value) return;
    font_.*part = std::move(value);
    fontChanged();
  }

  PrinterFont font_;
};

}  // namespace qav94::kit
