/*
 * Passes panel settings to assign: the caption as Change::Text, the alignment, bevels and drag
 * mode as Change::Style.
 */
#include "kit/panel.hpp"

namespace qav94::kit {

Panel::Panel(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Panel) {}

void Panel::setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
void Panel::setAlignment(Alignment alignment) { assign(alignment_, alignment, Change::Style); }
void Panel::setBevelOuter(BevelCut bevel) { assign(bevelOuter_, bevel, Change::Style); }
void Panel::setBevelInner(BevelCut bevel) { assign(bevelInner_, bevel, Change::Style); }
// The width is passed on as given, with no range check here.
void Panel::setBevelWidth(int width) { assign(bevelWidth_, width, Change::Style); }
// Only records the mode; no drag starts here.
void Panel::setDragMode(DragMode mode) { assign(dragMode_, mode, Change::Style); }

}  // namespace qav94::kit
