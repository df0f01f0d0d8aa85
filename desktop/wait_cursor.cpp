/*
 * Keeps the set of forms that are waiting and holds one Qt override cursor while it is not empty;
 * Qt stacks these cursors, so each set needs exactly one restore.
 */
#include "desktop/wait_cursor.hpp"

#include <QCursor>
#include <QGuiApplication>

namespace qav94::desktop {

WaitCursor::~WaitCursor() {
  if (shown()) QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::formCursorChanged(const kit::Form& form, bool hourglass) {
  const bool wasShown = shown();
  if (hourglass) {
    waiting_.insert(&form);
  } else {
    waiting_.erase(&form);
  }
  // Acts only on the change from empty to not empty: a second waiting form, or the same one twice,
  // pushes nothing more.
  if (shown() && !wasShown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!shown() && wasShown) QGuiApplication::restoreOverrideCursor();
}

}  // namespace qav94::desktop
