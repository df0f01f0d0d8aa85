#pragma once
// The application object: title, help file, screen size, the forms in creation order, the
// active form and the activation rule, the handler dispatcher and the message boxes.

#include <functional>
#include <string>
#include <vector>

#include "kit/platform.hpp"

namespace qav94::kit {

class Form;

class Application {
 public:
  explicit Application(Platform& platform);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Platform& platform() const { return platform_; }

  // Caption of the program's message boxes.
  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  // Windows-style path text, e.g. DirInicial + "\QAV.HLP".
  const std::string& helpFile() const { return helpFile_; }
  void setHelpFile(std::string helpFile);
  // Opens the help viewer at a topic. A help file that is missing or unreadable, or a topic it
  // does not hold, is reported in a plain message box instead.
  void helpJump(const std::string& context);
  // The topic F1 opens on a form without a help button of its own.
  const std::string& mainHelpContext() const { return mainHelpContext_; }
  void setMainHelpContext(std::string context) { mainHelpContext_ = std::move(context); }

  int screenWidth() const;
  int screenHeight() const;

  // Called once per form at start-up, in creation order; runs its FormCreate.
  void registerForm(Form& form);
  const std::vector<Form*>& forms() const { return forms_; }
  // The first registered form, or nullptr.
  Form* mainForm() const;
  Form* activeForm() const { return active_; }

  // The activation rule: nothing when the form is active already; else the previous active
  // form's FormDeactivate, then this form's FormActivate.
  void activate(Form& form);
  // The user activated a window (desktop): the same rule.
  void windowActivated(Form& form);

  // Runs a handler. An exception that escapes it ends the handler and is reported in the error
  // box; the program goes on.
  void dispatch(const std::function<void()>& handler);

  // Modal boxes with one OK button and the title as caption; they change no activation.
  void messageBox(const std::string& text);
  void informationBox(const std::string& text);
  void warningBox(const std::string& text);
  // A question with "Sim" and "Não" and the title as caption; true for "Sim".
  bool questionBox(const std::string& text);

  // Ends the program with an exit code (the message loop returns it).
  void terminate(int exitCode);
  // Shows the main form and runs the message loop; returns the exit code.
  int run();

 private:
  friend class Form;
  // A visible form was hidden: leave the stack; when it was active, the form below (for a
  // modal form, the form that opened it) becomes active.
  void formHidden(Form& form);
  void raiseInStack(Form& form);
  // A form is being destroyed: drop every reference to it.
  void forget(Form& form);

  Platform& platform_;
  std::string title_;
  std::string helpFile_;
  std::string mainHelpContext_;
  std::vector<Form*> forms_;
  // Visible forms in activation order, the active one last.
  std::vector<Form*> stack_;
  Form* active_ = nullptr;
};

}  // namespace qav94::kit
