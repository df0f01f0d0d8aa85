#include "desktop/desktop_platform.hpp"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include "desktop/focus_style.hpp"
#include "desktop/number_locale.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/system_figures.hpp"
#include "kit/application.hpp"
#include "kit/form.hpp"
#include "kit/help_file.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::desktop {
namespace {

QRect screenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// One look on every desktop, with the old navy highlight.
void setUpLook() {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new FocusStyle(style));
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(palette);
}

}  // namespace

DesktopPlatform::DesktopPlatform() {
  setUpLook();
  // Windows are hidden by the program, never closed: only the exit button ends it.
  QApplication::setQuitOnLastWindowClosed(false);
  settleTimer_.setSingleShot(true);
  settleTimer_.setInterval(activationSettleMs);
  QObject::connect(&settleTimer_, &QTimer::timeout, &context_, [this] { settleActivation(); });
  // A print has no gauge: its pages are its steps.
  printer_.onEachPage([this] { refresh_.refreshWhenDue(); });
}

// The program is gone by now: every window lets go of its form before any is destroyed.
DesktopPlatform::~DesktopPlatform() {
  for (const auto& [form, window] : windows_) window->detach();
}

FormWindow& DesktopPlatform::windowOf(kit::Form& form) {
  if (FormWindow* window = existingWindowOf(form)) return *window;
  application_ = &form.application();
  auto made = std::make_unique<FormWindow>(form, static_cast<WindowHost&>(*this));
  FormWindow& window = *made;
  windows_[&form] = std::move(made);
  return window;
}

FormWindow* DesktopPlatform::existingWindowOf(const kit::Form& form) const {
  const auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

void DesktopPlatform::showMessage(kit::MessageKind kind, const std::string& caption, const std::string& text) {
  showBox(kind, toQString(caption), toQString(text));
}

bool DesktopPlatform::askYesNo(const std::string& caption, const std::string& text) {
  return showBox(kit::MessageKind::Question, toQString(caption), toQString(text));
}

bool DesktopPlatform::showBox(kit::MessageKind kind, const QString& caption, const QString& text) {
  // A save dialog just answered goes first. Left hidden, it would be unblocked with every widget
  // of it when the box closes: about 1 ms of a "Sim" that finds its save already written.
  delete answeredSaveDialog_.data();
  windowsChanged();
  const bool yes = runMessageBox(kind, caption, text, dialogParent(), messageWatcher_);
  // The window under the box gets the activation back: an echo, not the user's doing.
  windowsChanged();
  return yes;
}

void DesktopPlatform::showForm(kit::Form& form) {
  FormWindow& window = windowOf(form);
  blocker_.unblockAll(window);
  window.showAndActivate();
  windowsChanged();
}

void DesktopPlatform::hideForm(kit::Form& form) {
  FormWindow* window = existingWindowOf(form);
  if (window == nullptr) return;
  window->hide();
  if (window->modalLoop() != nullptr) window->modalLoop()->quit();
  windowsChanged();
}

void DesktopPlatform::raiseForm(kit::Form& form) {
  FormWindow& window = windowOf(form);
  blocker_.unblockAll(window);
  window.raise();
  window.activateWindow();
  windowsChanged();
}

// The windows open when the loop starts take no input until it ends; windows opened from the
// modal form meanwhile (a list it shows beside itself) stay usable, as on the old desktop, and
// so does one of them the modal form shows or raises again (the chart window of an earlier
// result, charted anew).
void DesktopPlatform::runModal(kit::Form& form) {
  // Its activation may have closed it already: then there is nothing to wait for.
  if (!form.visible()) return;
  FormWindow& modal = windowOf(form);
  std::vector<QPointer<FormWindow>> blocked;
  for (const auto& [owner, window] : windows_) {
    if (window.get() != &modal && window->isVisible()) {
      blocker_.block(*window);
      blocked.emplace_back(window.get());
    }
  }
  modal.showAndActivate();
  windowsChanged();
  modalWindows_.push_back(&modal);
  QEventLoop loop;
  modal.setModalLoop(&loop);
  if (modal.isVisible()) loop.exec();
  modal.setModalLoop(nullptr);
  modalWindows_.pop_back();
  for (const QPointer<FormWindow>& window : blocked) {
    if (window) blocker_.unblock(*window);
  }
}

// Paints the gauge and whatever else changed in the running handler, and puts back windows a
// cover may have spoilt, and nothing more: no event is processed, so no user input and no
// activation can slip into the handler.
void DesktopPlatform::repaintNow(kit::Control& control) {
  if (FormWindow* window = existingWindowOf(control.owner())) {
    if (ControlView* view = window->viewOf(control); view != nullptr && view->showsChange()) {
      widgetChanged(view->widget());
    }
  }
  for (const QPointer<QWidget>& widget : unpainted_) {
    if (widget && widget->isVisible()) widget->repaint();
  }
  unpainted_.clear();
  refresh_.refreshWhenDue();
}

void DesktopPlatform::widgetChanged(QWidget& widget) {
  if (std::find(unpainted_.begin(), unpainted_.end(), &widget) != unpainted_.end()) return;
  unpainted_.emplace_back(&widget);
  if (unpaintedClearPending_) return;
  // Once the loop runs again, Qt paints them itself.
  unpaintedClearPending_ = true;
  QTimer::singleShot(0, &context_, [this] {
    unpaintedClearPending_ = false;
    unpainted_.clear();
  });
}

char DesktopPlatform::thousandsSeparator() const { return thousandsSeparatorOf(QLocale::system()); }

std::optional<kit::SaveFileChoice> DesktopPlatform::askSaveFileName(const kit::SaveFileRequest& request) {
  windowsChanged();
  const auto refuse = [this](const QString& chosen) {
    showBox(kit::MessageKind::Warning, toQString(application_ != nullptr ? application_->title() : std::string()),
            toQString(text::ansi("O nome do arquivo tem caracteres que o sistema não aceita: ")) + chosen);
  };
  std::optional<kit::SaveFileChoice> chosen =
      desktop::askSaveFileName(request, dialogParent(), fileWatcher_, refuse, answeredSaveDialog_);
  windowsChanged();
  return chosen;
}

void DesktopPlatform::showHelp(const std::string& helpFile, const std::string& context) {
  kit::HelpFile file = kit::HelpFile::load(text::hostPath(helpFile));
  if (!helpViewer_) {
    helpViewer_ = std::make_unique<HelpViewer>();
    helpViewer_->onHidden = [this] { windowsChanged(); };
  }
  helpViewer_->open(std::move(file), context);
}

kit::SystemFigures DesktopPlatform::systemFigures() { return systemFiguresFrom(readSystemSources()); }

int DesktopPlatform::screenWidth() const { return screenArea().width(); }
int DesktopPlatform::screenHeight() const { return screenArea().height(); }
QPoint DesktopPlatform::screenOrigin() const { return screenArea().topLeft(); }
QSize DesktopPlatform::screenSize() const { return screenArea().size(); }

int DesktopPlatform::runMessageLoop() {
  if (quitCode_) return *quitCode_;
  messageLoopRunning_ = true;
  const int exitCode = QApplication::exec();
  messageLoopRunning_ = false;
  return exitCode;
}

// Ends the message loop and every nested one. Before the loop runs there is nothing to end:
// the loop then returns at once (Qt would otherwise refuse every later loop, modal ones too).
void DesktopPlatform::quit(int exitCode) {
  quitCode_ = exitCode;
  if (messageLoopRunning_) QCoreApplication::exit(exitCode);
}

void DesktopPlatform::windowActivated(FormWindow& window) {
  if (settlingActivation()) return;
  if (inputBlocked(window) && !modalWindows_.empty()) {
    // A window behind a modal form cannot be reached: the modal form stays in front.
    modalWindows_.back()->raise();
    modalWindows_.back()->activateWindow();
    windowsChanged();
    return;
  }
  kit::Form& form = window.form();
  form.application().dispatch([&form] { form.application().windowActivated(form); });
}

bool DesktopPlatform::inputBlocked(const FormWindow& window) const { return blocker_.blocked(window); }

void DesktopPlatform::runUserHandler(kit::Application& application, const std::function<void()>& handler) {
  refresh_.restart();
  application.dispatch(handler);
  blocker_.handlerEnded();
}

void DesktopPlatform::formCursorChanged(const kit::Form& form, bool hourglass) {
  waitCursor_.formCursorChanged(form, hourglass);
}

void DesktopPlatform::windowsChanged() { settleTimer_.start(); }

void DesktopPlatform::settleActivation() {
  if (application_ == nullptr || application_->activeForm() == nullptr) return;
  FormWindow* window = existingWindowOf(*application_->activeForm());
  if (window == nullptr || !window->isVisible() || window->isActiveWindow()) return;
  // A box or dialog that is up keeps the activation, and so does the help viewer: only an
  // activation among the forms' own windows is put right.
  if (QApplication::activeModalWidget() != nullptr) return;
  const QWidget* active = QApplication::activeWindow();
  // (A window just closed may still be the active one a moment: it keeps nothing.)
  if (active != nullptr && active->isVisible() && dynamic_cast<const FormWindow*>(active) == nullptr) return;
  window->raise();
  window->activateWindow();
}

QWidget* DesktopPlatform::dialogParent() const {
  if (application_ != nullptr && application_->activeForm() != nullptr) {
    FormWindow* window = existingWindowOf(*application_->activeForm());
    if (window != nullptr && window->isVisible()) return window;
  }
  return QApplication::activeWindow();
}

}  // namespace qav94::desktop
