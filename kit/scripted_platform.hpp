#pragma once
// The Platform of headless tests: records message boxes, window operations and gauge paints,
// answers dialogs from queues, and runs a queued script inside each modal loop.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/chart_control.hpp"
#include "kit/platform.hpp"
#include "kit/scripted_printer.hpp"

namespace qav94::kit {

class ScriptedPlatform : public Platform {
 public:
  struct Message {
    MessageKind kind;
    std::string caption, text;
  };
  struct Repaint {
    std::string control;
    int progress;
  };
  using ModalScript = std::function<void(Form&)>;

  void setScreenSize(int width, int height);
  void setSystemFigures(const SystemFigures& figures) { figures_ = figures; }
  void setThousandsSeparator(char separator) { thousandsSeparator_ = separator; }
  ScriptedPrinter& scriptedPrinter() { return printer_; }

  const std::vector<Message>& messages() const { return messages_; }
  // Texts of the message boxes, in order.
  std::vector<std::string> messageTexts() const;
  // Window operations in order: "show F", "hide F", "raise F", "modal F", "autoclose F" (a
  // modal form its script left open), "help FILE CONTEXT", "quit N".
  const std::vector<std::string>& events() const { return events_; }
  // Every repaintNow of a gauge, with its progress at that moment.
  const std::vector<Repaint>& repaints() const { return repaints_; }
  const std::vector<SaveFileRequest>& saveRequests() const { return saveRequests_; }
  // Every operation a chart control accepted, in order.
  const std::vector<ChartOperation>& chartOperations() const { return chartOperations_; }
  void clearRecords();

  // Queues a script for the next modal showing of the form named formName. The script runs
  // inside the modal loop and usually ends by closing the form; a form still open when it
  // returns is closed by its close box. With no script queued the form closes at once.
  void onModal(const std::string& formName, ModalScript script);
  // Queues the answer of the next save dialog, with the filter chosen; none queued answers
  // "cancelled".
  void queueSaveFileName(std::optional<std::string> fileName, std::size_t filter = 0);
  // Queues the answer of the next question ("Sim" when yes); none queued answers "Não". A
  // question is recorded among the messages, of kind Question.
  void queueAnswer(bool yes);

  void showMessage(MessageKind kind, const std::string& caption, const std::string& text) override;
  bool askYesNo(const std::string& caption, const std::string& text) override;
  void showForm(Form& form) override;
  void hideForm(Form& form) override;
  void raiseForm(Form& form) override;
  void runModal(Form& form) override;
  void repaintNow(Control& control) override;
  void chartOperation(const Control& chart, const ChartOperation& operation) override;
  std::optional<SaveFileChoice> askSaveFileName(const SaveFileRequest& request) override;
  void showHelp(const std::string& helpFile, const std::string& context) override;
  SystemFigures systemFigures() override { return figures_; }
  Printer& printer() override { return printer_; }
  char thousandsSeparator() const override { return thousandsSeparator_; }
  int screenWidth() const override { return screenWidth_; }
  int screenHeight() const override { return screenHeight_; }
  // Returns at once with the last quit code (0 when none): tests drive handlers directly.
  int runMessageLoop() override;
  void quit(int exitCode) override;

 private:
  int screenWidth_ = 640;
  int screenHeight_ = 480;
  SystemFigures figures_{"Linux", "6.1.0", "glibc", "2.36", true, true, 8u * 1024u * 1024u, 70};
  std::vector<Message> messages_;
  std::vector<std::string> events_;
  std::vector<Repaint> repaints_;
  std::vector<SaveFileRequest> saveRequests_;
  std::vector<ChartOperation> chartOperations_;
  std::map<std::string, std::deque<ModalScript>> modalScripts_;
  std::deque<std::optional<SaveFileChoice>> saveAnswers_;
  std::deque<bool> answers_;
  std::optional<int> quitCode_;
  ScriptedPrinter printer_;
  char thousandsSeparator_ = '.';  // a Brazilian system
};

}  // namespace qav94::kit
