#pragma once
// What a form's window asks of the platform that owns it.

#include <functional>

#include <QPoint>
#include <QSize>

class QWidget;

namespace qav94::kit {
class Application;
class Form;
}  // namespace qav94::kit

namespace qav94::desktop {

class FormWindow;

class WindowHost {
 public:
  // Qt made the window the active one (the user, or the window system after our own request).
  virtual void windowActivated(FormWindow& window) = 0;
  // A modal form is running and this window is not reachable.
  virtual bool inputBlocked(const FormWindow& window) const = 0;
  // Where the program's screen coordinates (0, 0) lie on the desktop, and the screen's size.
  virtual QPoint screenOrigin() const = 0;
  virtual QSize screenSize() const = 0;
  virtual void formCursorChanged(const kit::Form& form, bool hourglass) = 0;
  // A widget shows something new that is not painted yet.
  virtual void widgetChanged(QWidget& widget) = 0;
  // Runs a handler the user's input started (a click, a key, a close box, a drop); input that
  // comes while it runs is not handed on after it.
  virtual void runUserHandler(kit::Application& application, const std::function<void()>& handler) = 0;
  // The program changed the windows: start (or restart) the settling time.
  virtual void windowsChanged() = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace qav94::desktop
