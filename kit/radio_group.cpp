/*
 * Keeps the checked index either naming a present item or at -1, whether the program or the user
 * sets it.
 */
#include "kit/radio_group.hpp"

namespace qav94::kit {

RadioGroup::RadioGroup(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::RadioGroup) {}

void RadioGroup::setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }

void RadioGroup::setItems(std::vector<std::string> items) {
  assign(items_, std::move(items), Change::Items);
  // Comes after the replacement, since the old index could now name a different item.
  setItemIndex(-1);
}

void RadioGroup::setItemIndex(int index) {
  const bool names = index >= 0 && index < static_cast<int>(items_.size());
  assign(itemIndex_, names ? index : -1, Change::Selection);
}

void RadioGroup::setColumns(int columns) { assign(columns_, columns < 1 ? 1 : columns, Change::Style); }

void RadioGroup::userSelect(int index) {
  // An index outside the items unchecks all, and onClick is still dispatched.
  setItemIndex(index);
  dispatchHandler(onClick);
}

}  // namespace qav94::kit
