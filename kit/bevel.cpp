/*
 * Passes shape and style changes through the inherited assign as style changes; the constructor
 * fixes the kind as Bevel.
 */
#include "kit/bevel.hpp"

namespace qav94::kit {

Bevel::Bevel(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Bevel) {}

void Bevel::setShape(BevelShape shape) { assign(shape_, shape, Change::Style); }
void Bevel::setStyle(BevelStyle style) { assign(style_, style, Change::Style); }

}  // namespace qav94::kit
