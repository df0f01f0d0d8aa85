/*
 * Hands the picture id and both layout flags to assign as Change::Style; the id is stored as
 * given, not resolved here.
 */
#include "kit/image.hpp"

namespace qav94::kit {

Image::Image(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Image) {}

void Image::setPicture(std::string picture) { assign(picture_, std::move(picture), Change::Style); }
void Image::setStretch(bool stretch) { assign(stretch_, stretch, Change::Style); }
void Image::setCenter(bool center) { assign(center_, center, Change::Style); }

}  // namespace qav94::kit
