/*
 * Runs the program's forms: it registers them, decides which one is active, and passes event
 * handlers and message boxes to the platform. Each form handler is called through dispatch, so an
 * exception in one becomes an error box instead of leaving the call. Activation rests on two
 * pieces of shared state, the active pointer and a stack of forms with the latest on top, which
 * activate, formHidden and forget keep in step.
 */
#include "kit/application.hpp"

#include <algorithm>
#include <exception>

#include "kit/error.hpp"
#include "kit/form.hpp"
#include "kit/help_file.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"
#include "text/system_error_text.hpp"

namespace qav94::kit {

Application::Application(Platform& platform) : platform_(platform) {}

void Application::setTitle(std::string title) { title_ = std::move(title); }
void Application::setHelpFile(std::string helpFile) { helpFile_ = std::move(helpFile); }

void Application::helpJump(const std::string& context) {
  std::optional<HelpFile> help;
  try {
    // The file is loaded here only to check that it can be read and holds the topic; the viewer
    // itself gets the path and the context.
    help = HelpFile::load(text::hostPath(helpFile_));
  } catch (const Error& error) {
    messageBox(error.what());
    return;
  }
  if (help->topic(context) == nullptr) {
    messageBox(text::ansi("Tópico de ajuda não encontrado: ") + context);
    return;
  }
  platform_.showHelp(helpFile_, context);
}

int Application::screenWidth() const { return platform_.screenWidth(); }
int Application::screenHeight() const { return platform_.screenHeight(); }

void Application::registerForm(Form& form) {
  if (&form.application() != this) throw Error(text::ansi("Formulário de outra aplicação: ") + form.name());
  if (std::find(forms_.begin(), forms_.end(), &form) != forms_.end()) {
    throw Error(text::ansi("Formulário registrado duas vezes: ") + form.name());
  }
  // The form is listed before FormCreate runs, so the handler already finds it in forms(). If
  // FormCreate throws, dispatch reports it and the form stays registered.
  forms_.push_back(&form);
  dispatch([&form] { form.FormCreate(); });
}

Form* Application::mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

void Application::raiseInStack(Form& form) {
  std::erase(stack_, &form);
  stack_.push_back(&form);
}

void Application::activate(Form& form) {
  if (active_ == &form) return;
  raiseInStack(form);
  Form* previous = active_;
  // Switched before either handler runs, so activeForm() already gives the new form inside
  // FormDeactivate.
  active_ = &form;
  if (previous != nullptr) dispatch([previous] { previous->FormDeactivate(); });
  dispatch([&form] { form.FormActivate(); });
}

void Application::forget(Form& form) {
  std::erase(forms_, &form);
  std::erase(stack_, &form);
  if (active_ == &form) active_ = nullptr;
}

void Application::windowActivated(Form& form) {
  if (form.visible()) activate(form);
}

void Application::formHidden(Form& form) {
  std::erase(stack_, &form);
  if (active_ != &form) return;
  Form* next = form.modalOpener();
  // The hidden form has left the stack by now, so back() is the form activated before it. A modal
  // opener is preferred, but only while it is visible.
  if (next == nullptr || !next->visible()) next = stack_.empty() ? nullptr : stack_.back();
  if (next != nullptr) {
    // active_ still points to the hidden form here, so activate runs its FormDeactivate first.
    activate(*next);
    return;
  }
  active_ = nullptr;
  dispatch([&form] { form.FormDeactivate(); });
}

void Application::dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    platform_.showMessage(MessageKind::Error, title_, text::exceptionText(error));
  } catch (...) {
    platform_.showMessage(MessageKind::Error, title_, text::ansi("Erro não identificado."));
  }
}

void Application::messageBox(const std::string& text) { platform_.showMessage(MessageKind::Plain, title_, text); }

bool Application::questionBox(const std::string& text) { return platform_.askYesNo(title_, text); }

void Application::informationBox(const std::string& text) {
  platform_.showMessage(MessageKind::Information, title_, text);
}

void Application::warningBox(const std::string& text) { platform_.showMessage(MessageKind::Warning, title_, text); }

void Application::terminate(int exitCode) { platform_.quit(exitCode); }

int Application::run() {
  Form* main = mainForm();
  if (main == nullptr) throw Error(text::ansi("Nenhum formulário para mostrar"));
  main->Show();
  return platform_.runMessageLoop();
}

}  // namespace qav94::kit
