#pragma once
// What a control view asks of the window it lives in.

#include <functional>

class QWidget;

namespace qav94::desktop {

class ControlView;

class ViewHost {
 public:
  // The control moved, resized, changed alignment or visibility: its container lays out again.
  virtual void placementChanged(ControlView& view) = 0;
  // The widget shows something new; repaintNow paints such widgets inside a running handler.
  virtual void contentChanged(QWidget& widget) = 0;
  // Runs the handler of a user's action on the control.
  virtual void runUserAction(const std::function<void()>& action) = 0;
  // The view opens or has closed a dialog of its own: the activation the window system gives
  // back after it is an echo, not the user's.
  virtual void windowsChanged() = 0;

 protected:
  ~ViewHost() = default;
};

}  // namespace qav94::desktop
