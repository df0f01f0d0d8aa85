/*
 * Routes label changes through assign instead of writing the fields directly, so the new value and
 * its kind of change travel together: Change::Text for the caption, Change::Style for the layout
 * settings.
 */
#include "kit/label.hpp"

namespace qav94::kit {

Label::Label(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Label) {}

void Label::setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
void Label::setAlignment(Alignment alignment) { assign(alignment_, alignment, Change::Style); }
void Label::setAutoSize(bool autoSize) { assign(autoSize_, autoSize, Change::Style); }
void Label::setWordWrap(bool wordWrap) { assign(wordWrap_, wordWrap, Change::Style); }
void Label::setTransparent(bool transparent) { assign(transparent_, transparent, Change::Style); }

}  // namespace qav94::kit
