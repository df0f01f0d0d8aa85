/*
 * Carries state one way and actions the other: attach() replays a list of changes through
 * changed(), which the observer then calls for later ones, and userAction() hands what the user
 * does to the host. Both paths share syncing_, a depth count that tells a user's action from the
 * widget's echo of a copy.
 */
#include "desktop/control_view.hpp"

#include "desktop/depth_guard.hpp"
#include "desktop/font_mapping.hpp"
#include "desktop/qt_color.hpp"
#include "desktop/qt_text.hpp"
#include "kit/application.hpp"
#include "kit/form.hpp"

namespace qav94::desktop {

ControlView::ControlView(kit::Control& control, QWidget& widget, ViewHost& host)
    : control_(control), widget_(widget), host_(host) {
  widget_.setObjectName(toQString(control.name()));
}

ControlView::~ControlView() = default;

// Kept out of the constructor because changed() calls the pure virtual apply(), which needs the
// finished derived view.
void ControlView::attach() {
  // Read before the Style pass, where applyStyle() sets NoFocus for a control that is no tab stop;
  // the saved policy returns when it becomes one.
  kindFocusPolicy_ = widget_.focusPolicy();
  for (kit::Change change : {kit::Change::Style, kit::Change::Enabled, kit::Change::Text, kit::Change::Items,
                             kit::Change::Cells, kit::Change::Selection, kit::Change::Progress,
                             kit::Change::Checked, kit::Change::Visibility, kit::Change::Geometry}) {
    changed(change);
  }
  control_.observe([this](const kit::Control&, kit::Change change) { changed(change); });
}

void ControlView::userAction(const std::function<void()>& action) const {
  if (!syncing()) dispatch(action);
}

void ControlView::dispatch(const std::function<void()>& action) const { host_.runUserAction(action); }

void ControlView::changed(kit::Change change) {
  // The setters below can make the widget emit signals; while the count is above zero,
  // userAction() drops them instead of sending them back to the control.
  const DepthGuard syncing(syncing_);
  switch (change) {
    case kit::Change::Visibility:
      widget_.setVisible(control_.visible());
      host_.placementChanged(*this);
      break;
    case kit::Change::Geometry:
      host_.placementChanged(*this);
      break;
    case kit::Change::Enabled:
      widget_.setEnabled(control_.enabled());
      break;
    case kit::Change::Style:
      applyStyle();
      break;
    default:
      break;
  }
  apply(change);
  // Cells are painted when the grid catches up after the handler, never inside it.
  if (change != kit::Change::Cells && showsChange()) host_.contentChanged(widget_);
}

void ControlView::applyStyle() {
  const kit::Font& font = control_.font();
  widget_.setFont(qtFont(font));
  QPalette palette = widget_.palette();
  palette.setColor(backgroundRole(), toQColor(control_.color()));
  // Disabled text keeps the style's grey.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, textRole(), toQColor(font.color));
  }
  widget_.setPalette(palette);
  widget_.setAutoFillBackground(fillsBackground());
  if (control_.cursor() == kit::Cursor::HourGlass) {
    widget_.setCursor(Qt::WaitCursor);
  } else {
    widget_.unsetCursor();
  }
  widget_.setToolTip(control_.showHint() ? toQString(control_.hint()) : QString());
  widget_.setFocusPolicy(control_.tabStop() ? kindFocusPolicy_ : Qt::NoFocus);
}

}  // namespace qav94::desktop
