/*
 * Picks the maker for a kit control by its kind() and hands it the control, downcast to its
 * concrete class, with the same parent and host. The view comes back owned by the caller and not
 * yet attached, so the caller must still call attach(). Nothing is kept here between calls; a
 * further kind needs a case in the switch and a maker in view_kinds.hpp.
 */
#include "desktop/view_factory.hpp"

#include "desktop/control_view.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/bevel.hpp"
#include "kit/bit_btn.hpp"
#include "kit/chart_control.hpp"
#include "kit/edit.hpp"
#include "kit/gauge.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"
#include "kit/list_box.hpp"
#include "kit/mask_edit.hpp"
#include "kit/memo.hpp"
#include "kit/panel.hpp"
#include "kit/radio_group.hpp"
#include "kit/speed_button.hpp"
#include "kit/string_grid.hpp"

namespace qav94::desktop {
std::unique_ptr<ControlView> makeView(kit::Control& control, QWidget& parent, ViewHost& host) {
  // static_cast checks nothing at run time, so an object may report a kind only if it really is of
  // the class cast to in that case.
  switch (control.kind()) {
    case kit::ControlKind::ListBox:
      return makeListBoxView(static_cast<kit::ListBox&>(control), parent, host);
    case kit::ControlKind::Edit:
      return makeEditView(static_cast<kit::Edit&>(control), parent, host);
    case kit::ControlKind::MaskEdit:
      return makeMaskEditView(static_cast<kit::MaskEdit&>(control), parent, host);
    case kit::ControlKind::Label:
      return makeLabelView(static_cast<kit::Label&>(control), parent, host);
    case kit::ControlKind::Button:
    case kit::ControlKind::BitBtn:
      // A BitBtn goes through the same cast, so it has to stay derived from kit::Button.
      return makeButtonView(static_cast<kit::Button&>(control), parent, host);
    case kit::ControlKind::SpeedButton:
      return makeSpeedButtonView(static_cast<kit::SpeedButton&>(control), parent, host);
    case kit::ControlKind::Gauge:
      return makeGaugeView(static_cast<kit::Gauge&>(control), parent, host);
    case kit::ControlKind::Panel:
      return makePanelView(static_cast<kit::Panel&>(control), parent, host);
    case kit::ControlKind::Memo:
      return makeMemoView(static_cast<kit::Memo&>(control), parent, host);
    case kit::ControlKind::Image:
      return makeImageView(static_cast<kit::Image&>(control), parent, host);
    case kit::ControlKind::Bevel:
      return makeBevelView(static_cast<kit::Bevel&>(control), parent, host);
    case kit::ControlKind::RadioGroup:
      return makeRadioGroupView(static_cast<kit::RadioGroup&>(control), parent, host);
    case kit::ControlKind::StringGrid:
      return makeGridView(static_cast<kit::StringGrid&>(control), parent, host);
    case kit::ControlKind::Chart:
      return makeChartView(static_cast<kit::TChartControl&>(control), parent, host);
  }
  // Reached for a kind without a case: the result is then an empty pointer, to be tested before
  // use.
  return nullptr;
}

}  // namespace qav94::desktop
