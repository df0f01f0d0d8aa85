#pragma once

#include <memory>

class QWidget;

namespace qav94::kit {
class Control;
}

namespace qav94::desktop {

class ControlView;
class ViewHost;

// The view of a control of any kind, its widget a child of parent; attach() it once it can be
// found (attaching lays it out).
std::unique_ptr<ControlView> makeView(kit::Control& control, QWidget& parent, ViewHost& host);

}  // namespace qav94::desktop
