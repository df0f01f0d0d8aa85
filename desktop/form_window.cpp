#include "desktop/form_window.hpp"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "desktop/control_layout.hpp"
#include "desktop/depth_guard.hpp"
#include "desktop/drag_source.hpp"
#include "desktop/font_mapping.hpp"
#include "desktop/qt_color.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_factory.hpp"
#include "desktop/window_frame.hpp"
#include "desktop/window_manager_type.hpp"
#include "kit/application.hpp"

namespace qav94::desktop {

FormWindow::FormWindow(kit::Form& form, WindowHost& host)
    : QWidget(nullptr), form_(form), host_(host), boxesByType_(boxesFollowWindowType()) {
  setObjectName(toQString(form.name()));
  setAcceptDrops(true);
  applyFrame();
  applyLook();
  applyGeometry();
  for (kit::Control* control : form_.controls()) ensureView(*control);
  applyFocus();
  form_.observe([this](const kit::Form&, kit::Change change) { formChanged(change); });
  focusConnection_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

FormWindow::~FormWindow() { detach(); }

void FormWindow::detach() {
  if (detached_) return;
  detached_ = true;
  // Destroying the widgets moves the focus: the window must not follow it by then.
  disconnect(focusConnection_);
  for (const auto& view : views_) view->detach();
}

ControlView* FormWindow::viewOf(const kit::Control& control) const {
  const auto found = viewByControl_.find(&control);
  return found == viewByControl_.end() ? nullptr : found->second;
}

ControlView& FormWindow::ensureView(kit::Control& control) {
  if (ControlView* view = viewOf(control)) return *view;
  QWidget* container = this;
  if (control.parent() != nullptr) {
    ControlView& parent = ensureView(*control.parent());
    if (QWidget* inside = parent.childContainer()) container = inside;
  }
  std::unique_ptr<ControlView> view = makeView(control, *container, *this);
  ControlView& made = *view;
  views_.push_back(std::move(view));
  viewByControl_[&control] = &made;
  if (QWidget* inside = made.childContainer()) inside->installEventFilter(this);
  made.attach();
  return made;
}

void FormWindow::showAndActivate() {
  applyGeometry();
  applyFocusOrder();
  if (form_.windowState() == kit::WindowState::Maximized) {
    showMaximized();
  } else {
    showNormal();
  }
  raise();
  activateWindow();
}

void FormWindow::placementChanged(ControlView& view) {
  const kit::Control* parent = view.control().parent();
  ControlView* parentView = parent != nullptr ? viewOf(*parent) : nullptr;
  QWidget* container = parentView != nullptr ? parentView->childContainer() : nullptr;
  layOut(container != nullptr ? *container : *this);
}

void FormWindow::contentChanged(QWidget& widget) { host_.widgetChanged(widget); }

void FormWindow::layOut(QWidget& container) {
  std::vector<ControlView*> inside;
  for (const auto& view : views_) {
    if (view->widget().parentWidget() == &container) inside.push_back(view.get());
  }
  layOutControls(container.rect(), inside);
}

void FormWindow::formChanged(kit::Change change) {
  switch (change) {
    case kit::Change::Geometry:
      if (followingMove_ == 0) applyGeometry();
      break;
    case kit::Change::Style:
      applyFrame();
      applyLook();
      applyGeometry();
      break;
    case kit::Change::Text:
      setWindowTitle(toQString(form_.caption()));
      break;
    case kit::Change::Selection:
      applyFocus();
      break;
    default:
      break;
  }
}

void FormWindow::applyFrame() {
  const TypedFrame typed = boxesByType_ ? typedFrameFor(form_.borderStyle(), form_.borderIcons(), form_.windowState())
                                        : TypedFrame::AsFlags;
  Qt::WindowFlags flags = windowFlagsFor(form_.borderStyle(), form_.borderIcons());
  if (typed == TypedFrame::WithoutTitleBar) flags &= ~Qt::WindowTitleHint;
  const bool shown = isVisible();
  if (windowFlags() != flags) {
    setWindowFlags(flags);  // hides the window, and may give it a new native window
    toolbarType_.reset();
  }
  // Set only when it changes: every change of the cursor comes here too.
  const bool toolbar = typed == TypedFrame::ToolbarType;
  if (toolbarType_ != toolbar) {
    toolbarType_ = toolbar;
    setToolbarType(*this, toolbar);
  }
  if (shown && !isVisible()) show();
}

void FormWindow::applyGeometry() {
  if (form_.windowState() == kit::WindowState::Maximized) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    placement_.forget();
    // The screen's size as well: without a window manager nobody else maximises the window.
    if (!isMaximized()) setGeometry(QRect(host_.screenOrigin(), host_.screenSize()));
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  setWindowState(windowState() & ~Qt::WindowMaximized);
  const QSize client(std::max(form_.clientWidth(), 1), std::max(form_.clientHeight(), 1));
  if (userResizable(form_.borderStyle())) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(client);
  } else {
    setFixedSize(client);
  }
  placement_.place(host_.screenOrigin() + QPoint(form_.left(), form_.top()));
}

void FormWindow::applyLook() {
  setWindowTitle(toQString(form_.caption()));
  QPalette colors = palette();
  colors.setColor(QPalette::Window, toQColor(form_.color()));
  setPalette(colors);
  setAutoFillBackground(true);
  setFont(qtFont(form_.font()));
  const bool hourglass = form_.cursor() == kit::Cursor::HourGlass;
  if (hourglass) {
    setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
  }
  host_.formCursorChanged(form_, hourglass);
}

// Qt's chain starts in widget creation order; the form's order is put in its place, and the
// first control of it that can take the keyboard has the focus when the form names none.
void FormWindow::applyFocusOrder() {
  QWidget* previous = nullptr;
  QWidget* first = nullptr;
  for (const kit::Control* control : form_.focusOrder()) {
    ControlView* view = viewOf(*control);
    if (view == nullptr) continue;
    QWidget* widget = &view->widget();
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
    if (first == nullptr && control->reachable() && widget->focusPolicy() != Qt::NoFocus) first = widget;
  }
  const kit::Control* focused = form_.focusedControl();
  if (first != nullptr && (focused == nullptr || !focused->reachable())) first->setFocus(Qt::TabFocusReason);
}

void FormWindow::applyFocus() {
  const kit::Control* focused = form_.focusedControl();
  ControlView* view = focused != nullptr ? viewOf(*focused) : nullptr;
  if (view == nullptr) return;
  QWidget& widget = view->widget();
  const QWidget* current = focusWidget();
  if (current != &widget && !widget.isAncestorOf(current)) widget.setFocus(Qt::OtherFocusReason);
}

// A widget of this window took the keyboard focus: its control becomes the form's focused one.
void FormWindow::followFocus(QWidget* now) {
  if (now == nullptr || now->window() != this) return;
  for (QWidget* widget = now; widget != nullptr && widget != this; widget = widget->parentWidget()) {
    const auto found =
        std::find_if(views_.begin(), views_.end(), [widget](const auto& view) { return &view->widget() == widget; });
    if (found != views_.end()) {
      (*found)->control().setFocus();
      return;
    }
  }
}

void FormWindow::dispatch(const std::function<void()>& action) const {
  host_.runUserHandler(form_.application(), action);
}

void FormWindow::runUserAction(const std::function<void()>& action) { dispatch(action); }

void FormWindow::windowsChanged() { host_.windowsChanged(); }

bool FormWindow::event(QEvent* event) {
  if (detached_) return QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) host_.windowActivated(*this);
  if (event->type() == QEvent::WindowStateChange && leftFormsState(static_cast<QWindowStateChangeEvent&>(*event))) {
    // A window manager may minimise a window without a minimise box, or restore a maximised one
    // without a maximise box, all the same (its menu, its keys); nothing of the program would
    // bring it back, and a minimised modal window leaves every other window dead. It comes back at once.
    QTimer::singleShot(0, this, [this] { restoreFormsState(); });
  }
  return QWidget::event(event);
}

// Only a change away from maximised counts, so a window manager that refuses to maximise is
// not asked again and again.
bool FormWindow::leftFormsState(const QWindowStateChangeEvent& change) const {
  const kit::BorderStyle style = form_.borderStyle();
  const kit::BorderIcons& icons = form_.borderIcons();
  if (isMinimized()) return !minimisable(style, icons);
  return change.oldState().testFlag(Qt::WindowMaximized) && !isMaximized() &&
         form_.windowState() == kit::WindowState::Maximized && !maximisable(style, icons);
}

void FormWindow::restoreFormsState() {
  if (detached_ || !isVisible()) return;
  Qt::WindowStates state = windowState() & ~Qt::WindowMinimized;
  if (form_.windowState() == kit::WindowState::Maximized) state |= Qt::WindowMaximized;
  if (state == windowState()) return;
  setWindowState(state);
  if (form_.active()) {
    raise();
    activateWindow();
  }
}

// Only a form with a system menu has a close box; a window without one cannot be closed from
// the window system, and neither can one behind a running modal form.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (detached_ || host_.inputBlocked(*this) || !form_.borderIcons().systemMenu ||
      form_.borderStyle() == kit::BorderStyle::None) {
    return;
  }
  dispatch([this] { form_.closeByCloseBox(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  const int key = detached_ ? 0 : event->key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      dispatch([this] { form_.pressEnter(); });
      return;
    case Qt::Key_Escape:
      dispatch([this] { form_.pressEscape(); });
      return;
    case Qt::Key_F1:
      dispatch([this] { form_.pressHelp(); });
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// A move that is not the placement's own is the user's (or the window manager's): the form's
// Left and Top follow it, so that the form placing itself again moves the window back.
void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (detached_ || !isVisible() || isMaximized() || placement_.settling()) return;
  const QPoint at = placement_.frameTopLeft() - host_.screenOrigin();
  if (at == QPoint(form_.left(), form_.top())) return;
  const DepthGuard following(followingMove_);
  form_.userMove(at.x(), at.y());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!detached_) layOut(*this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!detached_ && event->type() == QEvent::Resize && watched->isWidgetType()) {
    layOut(*static_cast<QWidget*>(watched));
  }
  return QWidget::eventFilter(watched, event);
}

kit::Control* FormWindow::draggedControl(const QDropEvent& event) const {
  if (detached_) return nullptr;
  const QString name = draggedControlName(*event.mimeData(), objectName());
  return name.isEmpty() ? nullptr : form_.findControl(toAnsi(name));
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (draggedControl(*event) != nullptr) event->acceptProposedAction();
}

void FormWindow::dragMoveEvent(QDragMoveEvent* event) {
  kit::Control* source = draggedControl(*event);
  if (source == nullptr) {
    event->ignore();
    return;
  }
  const QPoint at = event->position().toPoint();
  bool accepted = false;
  dispatch([&] { accepted = form_.FormDragOver(*source, at.x(), at.y()); });
  if (accepted) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void FormWindow::dropEvent(QDropEvent* event) {
  kit::Control* source = draggedControl(*event);
  if (source == nullptr) return;
  const QPoint at = event->position().toPoint();
  form_.userDrop(*source, at.x(), at.y());
  event->acceptProposedAction();
}

}  // namespace qav94::desktop
