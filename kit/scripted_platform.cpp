/*
 * Stands in for a real desktop so that program code can run without windows. Calls from the
 * program are logged in vectors, while replies come from first-in, first-out queues that a test
 * fills beforehand; an empty queue falls back to no, cancelled or the close box. Modal scripts are
 * queued per form name, so the order in which different forms open does not matter.
 */
#include "kit/scripted_platform.hpp"

#include "kit/form.hpp"
#include "kit/gauge.hpp"

namespace qav94::kit {

void ScriptedPlatform::setScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

std::vector<std::string> ScriptedPlatform::messageTexts() const {
  std::vector<std::string> texts;
  for (const Message& message : messages_) texts.push_back(message.text);
  return texts;
}

// Empties the logs alone: queued answers, save choices, modal scripts and the quit code survive,
// so a test can clear between steps without preparing them again.
void ScriptedPlatform::clearRecords() {
  messages_.clear();
  events_.clear();
  repaints_.clear();
  saveRequests_.clear();
  chartOperations_.clear();
}

void ScriptedPlatform::onModal(const std::string& formName, ModalScript script) {
  modalScripts_[formName].push_back(std::move(script));
}

void ScriptedPlatform::queueSaveFileName(std::optional<std::string> fileName, std::size_t filter) {
  if (fileName) {
    saveAnswers_.push_back(SaveFileChoice{std::move(*fileName), filter});
  } else {
    // A queued cancel takes its own turn: with nullopt and then "a.txt" queued, the first dialog
    // is cancelled and the second gets the name.
    saveAnswers_.push_back(std::nullopt);
  }
}

void ScriptedPlatform::showMessage(MessageKind kind, const std::string& caption, const std::string& text) {
  messages_.push_back({kind, caption, text});
}

void ScriptedPlatform::queueAnswer(bool yes) { answers_.push_back(yes); }

bool ScriptedPlatform::askYesNo(const std::string& caption, const std::string& text) {
  // Logged before the queue is looked at, so a question with no queued answer still shows up among
  // the messages.
  messages_.push_back({MessageKind::Question, caption, text});
  if (answers_.empty()) return false;
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

void ScriptedPlatform::showForm(Form& form) { events_.push_back("show " + form.name()); }
void ScriptedPlatform::hideForm(Form& form) { events_.push_back("hide " + form.name()); }
void ScriptedPlatform::raiseForm(Form& form) { events_.push_back("raise " + form.name()); }

void ScriptedPlatform::runModal(Form& form) {
  events_.push_back("modal " + form.name());
  auto queued = modalScripts_.find(form.name());
  if (queued == modalScripts_.end() || queued->second.empty()) {
    form.closeByCloseBox();
    return;
  }
  // The script leaves the queue before it runs, because it may show the same form modally again or
  // queue more scripts; a nested call then finds the next script, not this one.
  const ModalScript script = std::move(queued->second.front());
  queued->second.pop_front();
  script(form);
  if (form.visible()) {
    events_.push_back("autoclose " + form.name());
    form.closeByCloseBox();
  }
}

void ScriptedPlatform::repaintNow(Control& control) {
  // The kind check is what makes the static_cast valid. Controls of other kinds leave no record.
  if (control.kind() == ControlKind::Gauge) {
    repaints_.push_back({control.name(), static_cast<const Gauge&>(control).progress()});
  }
}

void ScriptedPlatform::chartOperation(const Control&, const ChartOperation& operation) {
  chartOperations_.push_back(operation);
}

std::optional<SaveFileChoice> ScriptedPlatform::askSaveFileName(const SaveFileRequest& request) {
  saveRequests_.push_back(request);
  if (saveAnswers_.empty()) return std::nullopt;
  std::optional<SaveFileChoice> answer = std::move(saveAnswers_.front());
  saveAnswers_.pop_front();
  return answer;
}

void ScriptedPlatform::showHelp(const std::string& helpFile, const std::string& context) {
  events_.push_back("help " + helpFile + " " + context);
}

int ScriptedPlatform::runMessageLoop() { return quitCode_.value_or(0); }

void ScriptedPlatform::quit(int exitCode) {
  // A later quit replaces the code, while the events keep one entry per call.
  quitCode_ = exitCode;
  events_.push_back("quit " + std::to_string(exitCode));
}

}  // namespace qav94::kit
