#pragma once
// What the X11 window manager is told of a form's frame beyond Qt's flags: Qt has no flag for
// the toolbar window type.

class QWidget;

namespace qav94::desktop {

// Whether the window manager draws the title bar's boxes from the window type alone, reading
// only the title and border of the Motif hints Qt sets for the flags (openbox, on X11).
bool boxesFollowWindowType();

// Gives a window the toolbar type (which such a manager draws with a close box only), or gives
// it back the normal type Qt sets for every form's window.
void setToolbarType(QWidget& window, bool toolbar);

}  // namespace qav94::desktop
