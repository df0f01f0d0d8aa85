#pragma once
// Placement of the widgets inside one container (a form's client area or a panel), as the old
// library aligned controls: in creation order, top-aligned ones stack from the top across the
// whole width, a client-aligned one takes what is left, the others sit where the kit puts them.
// Hidden controls take no room.

#include <vector>

#include <QRect>

namespace qav94::desktop {

class ControlView;

void layOutControls(const QRect& clientArea, const std::vector<ControlView*>& views);

}  // namespace qav94::desktop
