#pragma once
// The top-level window of one kit form: its frame, caption, place, colour, font and cursor as
// the form says, a view for each of its controls, and the keys, close box, activation and drops
// handed back to the kit.

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QWidget>

#include "desktop/control_view.hpp"
#include "desktop/screen_fit.hpp"
#include "desktop/view_host.hpp"
#include "desktop/window_host.hpp"
#include "kit/form.hpp"

class QEventLoop;
class QWindowStateChangeEvent;

namespace qav94::desktop {

class FormWindow : public QWidget, private ViewHost {
 public:
  FormWindow(kit::Form& form, WindowHost& host);
  ~FormWindow() override;

  kit::Form& form() const { return form_; }
  // The view of one of the form's controls.
  ControlView* viewOf(const kit::Control& control) const;

  // Shows the window where the form says, raised and activated.
  void showAndActivate();
  // The program is gone (the platform outlives it): from now on the window and its widgets
  // read nothing of the form and hand nothing back.
  void detach();

  // The nested loop of a modal showing, ended when the window is hidden.
  QEventLoop* modalLoop() const { return modalLoop_; }
  void setModalLoop(QEventLoop* loop) { modalLoop_ = loop; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void placementChanged(ControlView& view) override;
  void contentChanged(QWidget& widget) override;
  void runUserAction(const std::function<void()>& action) override;
  void windowsChanged() override;

  ControlView& ensureView(kit::Control& control);
  void layOut(QWidget& container);
  void formChanged(kit::Change change);
  void applyFrame();
  void applyGeometry();
  void applyLook();
  void applyFocus();
  void applyFocusOrder();
  // Whether the window system took the window out of the state its form keeps for lack of a box.
  bool leftFormsState(const QWindowStateChangeEvent& change) const;
  void restoreFormsState();
  void followFocus(QWidget* now);
  // The dragged control of this form that a drag event carries, or null.
  kit::Control* draggedControl(const QDropEvent& event) const;
  void dispatch(const std::function<void()>& action) const;

  kit::Form& form_;
  WindowHost& host_;
  ScreenPlacement placement_{*this};
  std::vector<std::unique_ptr<ControlView>> views_;  // creation order
  std::unordered_map<const kit::Control*, ControlView*> viewByControl_;
  QEventLoop* modalLoop_ = nullptr;
  QMetaObject::Connection focusConnection_;
  const bool boxesByType_;           // the window manager draws the boxes by the window type
  std::optional<bool> toolbarType_;  // the window type last given (window_manager_type.hpp)
  bool detached_ = false;
  int followingMove_ = 0;  // telling the form where the user moved the window
};

}  // namespace qav94::desktop
