/*
 * Holds the texts of a toolbar button and reports a new caption as a Text change, a new glyph or
 * shortcut as a Style change; clicks on an unreachable button are dropped without an error.
 */
#include "kit/speed_button.hpp"

namespace qav94::kit {

SpeedButton::SpeedButton(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::SpeedButton) {}

void SpeedButton::setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
void SpeedButton::setGlyph(std::string glyph) { assign(glyph_, std::move(glyph), Change::Style); }
void SpeedButton::setShortcut(std::string shortcut) { assign(shortcut_, std::move(shortcut), Change::Style); }

void SpeedButton::click() {
  if (reachable()) dispatchHandler(onClick);
}

void SpeedButton::doubleClick() {
  if (reachable()) dispatchHandler(onDblClick);
}

}  // namespace qav94::kit
