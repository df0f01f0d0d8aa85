#pragma once
// The kit's door to the outside on a Qt desktop: each form a top-level window, message boxes,
// modal loops, the save dialog, the help viewer, the system figures and the screen.
//
// Make it after the QApplication and before the kit application and the program: it then
// outlives every form, which its windows rely on.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "desktop/desktop_printer.hpp"
#include "desktop/form_window.hpp"
#include "desktop/help_viewer.hpp"
#include "desktop/input_blocker.hpp"
#include "desktop/message_box.hpp"
#include "desktop/save_dialog.hpp"
#include "desktop/wait_cursor.hpp"
#include "desktop/window_host.hpp"
#include "desktop/window_refresh.hpp"
#include "kit/platform.hpp"

namespace qav94::kit {
class Application;
}

namespace qav94::desktop {

class DesktopPlatform final : public kit::Platform, private WindowHost {
 public:
  // After the program shows, hides or raises windows, or a box closes, the window system
  // activates windows on its own for a moment; activations reported within this time are taken
  // as those echoes, and afterwards the kit's active form is made the active window.
  static constexpr int activationSettleMs = 80;

  DesktopPlatform();
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  void showMessage(kit::MessageKind kind, const std::string& caption, const std::string& text) override;
  bool askYesNo(const std::string& caption, const std::string& text) override;
  void showForm(kit::Form& form) override;
  void hideForm(kit::Form& form) override;
  void raiseForm(kit::Form& form) override;
  void runModal(kit::Form& form) override;
  void repaintNow(kit::Control& control) override;
  // Nothing to do: a chart's view draws what its control shows.
  void chartOperation(const kit::Control&, const kit::ChartOperation&) override {}
  std::optional<kit::SaveFileChoice> askSaveFileName(const kit::SaveFileRequest& request) override;
  void showHelp(const std::string& helpFile, const std::string& context) override;
  kit::Printer& printer() override { return printer_; }
  char thousandsSeparator() const override;
  kit::SystemFigures systemFigures() override;
  int screenWidth() const override;
  int screenHeight() const override;
  int runMessageLoop() override;
  void quit(int exitCode) override;

  // The window of a form, made when first needed.
  FormWindow& windowOf(kit::Form& form);
  // The window when it has been made, else null.
  FormWindow* existingWindowOf(const kit::Form& form) const;
  // The help viewer once help has been shown, else null.
  HelpViewer* helpViewer() const { return helpViewer_.get(); }
  // Whether activations are being taken as echoes of the program's own window changes.
  bool settlingActivation() const { return settleTimer_.isActive(); }
  std::optional<int> quitCode() const { return quitCode_; }

  // Tests answer the message boxes and save dialogs through these as they come up.
  void watchMessageBoxes(MessageBoxWatcher watcher) { messageWatcher_ = std::move(watcher); }
  void watchFileDialogs(FileDialogWatcher watcher) { fileWatcher_ = std::move(watcher); }
  // Tests print to a PDF file even where a printer is installed.
  DesktopPrinter& desktopPrinter() { return printer_; }

 private:
  void windowActivated(FormWindow& window) override;
  bool inputBlocked(const FormWindow& window) const override;
  QPoint screenOrigin() const override;
  QSize screenSize() const override;
  void formCursorChanged(const kit::Form& form, bool hourglass) override;
  void widgetChanged(QWidget& widget) override;
  void runUserHandler(kit::Application& application, const std::function<void()>& handler) override;
  void windowsChanged() override;

  // True when a question is answered "Sim".
  bool showBox(kit::MessageKind kind, const QString& caption, const QString& text);
  void settleActivation();
  QWidget* dialogParent() const;

  QObject context_;  // owner of the platform's timers and connections
  InputBlocker blocker_;
  WaitCursor waitCursor_;
  WindowRefresh refresh_;
  QTimer settleTimer_;
  kit::Application* application_ = nullptr;
  std::map<const kit::Form*, std::unique_ptr<FormWindow>> windows_;
  std::vector<FormWindow*> modalWindows_;  // innermost last
  std::unique_ptr<HelpViewer> helpViewer_;
  std::vector<QPointer<QWidget>> unpainted_;
  bool unpaintedClearPending_ = false;
  std::optional<int> quitCode_;
  bool messageLoopRunning_ = false;
  MessageBoxWatcher messageWatcher_;
  FileDialogWatcher fileWatcher_;
  // The last save dialog answered, until it is deleted.
  QPointer<QFileDialog> answeredSaveDialog_;
  DesktopPrinter printer_;
};

}  // namespace qav94::desktop
