#pragma once
// Where windows place themselves on the screen. Integer division truncates toward zero, so a
// window larger than the screen gets a negative position, as it always did.

#include "kit/form.hpp"

namespace qav94::program {

// Centred across the screen, 30 pixels below the middle: the rule of the dialogs.
void placeAsDialog(kit::Form& form);

// Exactly centred: the splash, presentation and system-information windows.
void centreOnScreen(kit::Form& form);

}  // namespace qav94::program
