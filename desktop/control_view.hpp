#pragma once
// One kit control drawn by one Qt widget. The view copies the control's state into the widget
// on every change it is told about and sends every user action back through a kit call run by
// the application's dispatcher, so no exception reaches Qt and the view holds nothing of its own
// that the program reads.
//
// Views belong to their form's window, which the platform owns. The platform is made before
// the program and so outlives every control: a view never unregisters its observer.

#include <functional>

#include <QObject>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include "desktop/view_host.hpp"
#include "kit/control.hpp"

namespace qav94::desktop {

class ControlView : public QObject {
 public:
  ControlView(kit::Control& control, QWidget& widget, ViewHost& host);
  ~ControlView() override;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  // Copies the whole state of the control into the widget and starts following its changes.
  void attach();

  kit::Control& control() const { return control_; }
  QWidget& widget() const { return widget_; }

  // Where the widget goes for the rectangle the control asks for (auto-sized labels differ).
  virtual QRect placement(const QRect& requested) const { return requested; }
  // The widget that holds the widgets of child controls (panels), or null.
  virtual QWidget* childContainer() { return nullptr; }
  // The window is being destroyed, after the program: the widget must read no more of the
  // control, whatever Qt asks of it while it goes.
  virtual void detach() {}
  // Whether painting now would show anything new (a gauge whose percentage is as painted is
  // not painted inside the handler again: a save advances it thousands of times).
  virtual bool showsChange() const { return true; }

 protected:
  // The kind's own part of a change; runs after the common part, with syncing() true.
  virtual void apply(kit::Change change) = 0;
  virtual QPalette::ColorRole backgroundRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole textRole() const { return QPalette::WindowText; }
  // Whether the widget paints the control's colour behind itself.
  virtual bool fillsBackground() const { return false; }

  // A user action: runs through the dispatcher, unless it is the widget echoing a change the
  // view is copying into it.
  void userAction(const std::function<void()>& action) const;
  // Runs through the dispatcher whatever the view is doing (deferred reports).
  void dispatch(const std::function<void()>& action) const;
  bool syncing() const { return syncing_ > 0; }
  ViewHost& host() const { return host_; }

 private:
  void changed(kit::Change change);
  void applyStyle();

  kit::Control& control_;
  QWidget& widget_;
  ViewHost& host_;
  Qt::FocusPolicy kindFocusPolicy_ = Qt::NoFocus;  // what the kind's widget takes when a tab stop
  int syncing_ = 0;
};

}  // namespace qav94::desktop
