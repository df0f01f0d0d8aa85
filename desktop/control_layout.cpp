/*
 * Walks the views once, cutting a strip off the free rectangle for each visible top-aligned
 * widget, and leaves the client-aligned ones until the walk ends.
 */
#include "desktop/control_layout.hpp"

#include "desktop/control_view.hpp"

namespace qav94::desktop {

void layOutControls(const QRect& clientArea, const std::vector<ControlView*>& views) {
  QRect remaining = clientArea;
  std::vector<ControlView*> clientAligned;
  for (ControlView* view : views) {
    const kit::Control& control = view->control();
    switch (control.align()) {
      case kit::Align::Top:
        if (!control.visible()) break;
        view->widget().setGeometry(QRect(remaining.left(), remaining.top(), remaining.width(), control.height()));
        // Moves only the upper edge: from 400 high, a control of 30 leaves 370.
        remaining.setTop(remaining.top() + control.height());
        break;
      case kit::Align::Client:
        if (control.visible()) clientAligned.push_back(view);
        break;
      case kit::Align::None:
        view->widget().setGeometry(
            view->placement(QRect(control.left(), control.top(), control.width(), control.height())));
        break;
    }
  }
  // Placed last, so top-aligned controls created later still get their strips; several here share
  // one rectangle.
  for (ControlView* view : clientAligned) view->widget().setGeometry(remaining);
}

}  // namespace qav94::desktop
