/*
 * Prints documents into memory so that a test can inspect the pages. The open_ flag ties the calls
 * together: beginDoc sets it, endDoc and abortDoc clear it, and newPage and textOut throw without
 * it. Texts and page count outlive the end of a document, until the next one starts successfully.
 */
#include "kit/scripted_printer.hpp"

#include "kit/error.hpp"

namespace qav94::kit {

void ScriptedPrinter::setPageSize(std::int64_t width, std::int64_t height) {
  width_ = width;
  height_ = height;
}

void ScriptedPrinter::failOnPage(int page, std::string message) { failOnPage_.emplace(page, std::move(message)); }

void ScriptedPrinter::beginDoc(const std::string& fileFolder) {
  if (open_) throw Error("printer: a document is open already");
  events_.push_back("begin " + fileFolder);
  // Requested failures fire once. Throwing here leaves open_ false and the previous document's
  // texts in place.
  if (failOnBegin_) {
    const std::string message = *failOnBegin_;
    failOnBegin_.reset();
    throw PrinterError(message);
  }
  texts_.clear();
  page_ = 1;
  open_ = true;
}

void ScriptedPrinter::endDoc() {
  requireOpen();
  events_.push_back("end");
  open_ = false;
}

void ScriptedPrinter::abortDoc() {
  if (!open_) return;
  events_.push_back("abort");
  open_ = false;
}

void ScriptedPrinter::newPage() {
  requireOpen();
  // Compares with the page about to begin. After the throw the document is still open on the old
  // page, so the caller has to end or abort it.
  if (failOnPage_ && failOnPage_->first == page_ + 1) {
    const std::string message = failOnPage_->second;
    failOnPage_.reset();
    throw PrinterError(message);
  }
  ++page_;
  events_.push_back("page " + std::to_string(page_));
}

std::int64_t ScriptedPrinter::textWidth(const std::string& text) {
  // Five bytes of text at 10 points measure 5 x 10 x 10 x 6 / 10 = 300 units.
  return static_cast<std::int64_t>(text.size()) * font().points * kUnitsPerPoint * 6 / 10;
}

std::int64_t ScriptedPrinter::textHeight(const std::string&) { return font().points * kUnitsPerPoint; }

void ScriptedPrinter::textOut(std::int64_t x, std::int64_t y, const std::string& text) {
  requireOpen();
  texts_.push_back({page_, x, y, text, font()});
  if (textWatcher_) textWatcher_();
}

void ScriptedPrinter::requireOpen() const {
  if (!open_) throw Error("printer: no document is open");
}

}  // namespace qav94::kit
