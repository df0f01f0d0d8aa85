/*
 * Implements a push button whose setters report through assign and whose clicks run the handler
 * through the application's dispatcher.
 */
#include "kit/button.hpp"

namespace qav94::kit {

Button::Button(Form& owner, std::string name, Control* parent)
    : Button(owner, std::move(name), parent, ControlKind::Button) {}

// Lets a derived button, such as BitBtn, register under its own control kind.
Button::Button(Form& owner, std::string name, Control* parent, ControlKind kind)
    : Control(owner, std::move(name), parent, kind) {}

void Button::setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
void Button::setDefault(bool isDefault) { assign(isDefault_, isDefault, Change::Style); }
void Button::setCancel(bool isCancel) { assign(isCancel_, isCancel, Change::Style); }

void Button::click() {
  if (reachable()) dispatchHandler(onClick);
}

}  // namespace qav94::kit
