#pragma once
// One maker per control kind; view_factory.cpp picks by ControlKind. Each makes the widget as
// a child of parent and returns the view, not yet attached.

#include <memory>

class QWidget;

namespace qav94::kit {
class BitBtn;
class Bevel;
class Button;
class Edit;
class Gauge;
class Image;
class Label;
class ListBox;
class MaskEdit;
class Memo;
class Panel;
class RadioGroup;
class SpeedButton;
class StringGrid;
class TChartControl;
}  // namespace qav94::kit

namespace qav94::desktop {

class ControlView;
class ViewHost;

std::unique_ptr<ControlView> makeListBoxView(kit::ListBox& list, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeEditView(kit::Edit& edit, QWidget& parent, ViewHost& host);
// The 15 positions of the value field; every change of its text goes through the kit.
std::unique_ptr<ControlView> makeMaskEditView(kit::MaskEdit& edit, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeLabelView(kit::Label& label, QWidget& parent, ViewHost& host);
// Buttons and bitmap buttons alike; a bitmap button shows its glyph.
std::unique_ptr<ControlView> makeButtonView(kit::Button& button, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeSpeedButtonView(kit::SpeedButton& button, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeGaugeView(kit::Gauge& gauge, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makePanelView(kit::Panel& panel, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeMemoView(kit::Memo& memo, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeImageView(kit::Image& image, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeBevelView(kit::Bevel& bevel, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeRadioGroupView(kit::RadioGroup& group, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeGridView(kit::StringGrid& grid, QWidget& parent, ViewHost& host);
std::unique_ptr<ControlView> makeChartView(kit::TChartControl& chart, QWidget& parent, ViewHost& host);

}  // namespace qav94::desktop
