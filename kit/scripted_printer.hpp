#pragma once
// The printer of headless tests: a page of a set size, fixed-pitch metrics in proportion to the
// font size, every text recorded with its place, font and page, and failures on request.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/printer.hpp"

namespace qav94::kit {

class ScriptedPrinter : public Printer {
 public:
  struct Text {
    int page;  // from 1, counting the pages of the document
    std::int64_t x, y;
    std::string text;
    PrinterFont font;
    friend bool operator==(const Text&, const Text&) = default;
  };

  // Device units per point of the font: a line is points x this high, a character points x
  // this x 6 / 10 wide.
  static constexpr std::int64_t kUnitsPerPoint = 10;

  void setPageSize(std::int64_t width, std::int64_t height);
  // The documents go to this file (program text) instead of a printer.
  void setDocumentFile(std::string file) { documentFile_ = std::move(file); }
  // The next document fails to start; or fails when its page `page` is begun (2 = the first
  // new page).
  void failOnBegin(std::string message) { failOnBegin_ = std::move(message); }
  void failOnPage(int page, std::string message);
  // Runs at every text out, after it is recorded (a test's look at the program meanwhile).
  void watchTexts(std::function<void()> watcher) { textWatcher_ = std::move(watcher); }

  // Every text of the last document, in order.
  const std::vector<Text>& texts() const { return texts_; }
  // "begin FOLDER", "page N", "end", "abort", in order, over every document.
  const std::vector<std::string>& events() const { return events_; }
  int pageCount() const { return page_; }
  bool documentOpen() const { return open_; }

  void beginDoc(const std::string& fileFolder) override;
  void endDoc() override;
  void abortDoc() override;
  void newPage() override;
  std::int64_t textWidth(const std::string& text) override;
  std::int64_t textHeight(const std::string& text) override;
  void textOut(std::int64_t x, std::int64_t y, const std::string& text) override;
  std::int64_t pageWidth() const override { return width_; }
  std::int64_t pageHeight() const override { return height_; }
  std::string documentFile() const override { return documentFile_; }

 private:
  void requireOpen() const;

  std::int64_t width_ = 4800;
  std::int64_t height_ = 6600;
  std::string documentFile_;
  std::optional<std::string> failOnBegin_;
  std::optional<std::pair<int, std::string>> failOnPage_;
  std::function<void()> textWatcher_;
  std::vector<Text> texts_;
  std::vector<std::string> events_;
  int page_ = 0;
  bool open_ = false;
};

}  // namespace qav94::kit
