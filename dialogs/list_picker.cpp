/*
 * Moves lines between an available source and a selected list on behalf of the dialogs. Just one
 * of availableList_ and availableGrid_ is set, by the constructor used, and highlighted() hides
 * the difference from the add path. An add runs the before-check, the duplicate test and the
 * after-check in that order, and changes the selected list only when all have passed.
 */
#include "dialogs/list_picker.hpp"

#include <utility>

#include "kit/application.hpp"
#include "kit/form.hpp"

namespace qav94::program {

ListPicker::ListPicker(kit::ListBox& available, kit::ListBox& selected, Placement placement)
    : availableList_(&available), selected_(selected), placement_(placement) {}

ListPicker::ListPicker(kit::StringGrid& available, kit::ListBox& selected)
    : availableGrid_(&available), selected_(selected) {}

std::optional<std::string> ListPicker::highlighted() const {
  if (availableGrid_ != nullptr) {
    const std::string& row = availableGrid_->cell(0, availableGrid_->row());
    if (row.empty()) return std::nullopt;
    return row;
  }
  const int index = availableList_->itemIndex();
  if (index < 0) return std::nullopt;
  return availableList_->item(index);
}

bool ListPicker::isSelected(const std::string& line) const { return selected_.indexOf(line) >= 0; }

int ListPicker::insert(std::string line) {
  if (placement_ == Placement::AsAvailable) {
    // The index is worked out before line is moved from.
    const int index = placeInAvailableOrder(line);
    selected_.insert(index, std::move(line));
    return index;
  }
  return selected_.add(std::move(line));
}

// Finds the first selected line that ranks after this one in the available list. With A, B, C, D
// available and A, D selected, C has rank 2: A (0) is passed, D (3) is greater, so C goes in at 1.
// A line the available list lacks goes to the end.
int ListPicker::placeInAvailableOrder(const std::string& line) const {
  const int rank = availableList_->indexOf(line);
  if (rank < 0) return selected_.count();
  for (int i = 0; i < selected_.count(); ++i) {
    // A selected line that is not in the available list follows nothing.
    if (availableList_->indexOf(selected_.item(i)) > rank) return i;
  }
  return selected_.count();
}

std::optional<std::string> ListPicker::addHighlighted(const AddRules& rules) {
  std::optional<std::string> line = highlighted();
  if (!line) return std::nullopt;
  if (rules.before && !rules.before(*line)) return std::nullopt;
  if (isSelected(*line)) {
    showMessage(rules.duplicateMessage);
    return std::nullopt;
  }
  if (rules.after && !rules.after(*line)) return std::nullopt;
  insert(*line);
  return line;
}

std::optional<std::string> ListPicker::removeHighlighted(const std::string& noHighlightMessage) {
  const int index = selected_.itemIndex();
  if (index < 0) {
    showMessage(noHighlightMessage);
    return std::nullopt;
  }
  std::string line = selected_.item(index);
  selected_.deleteAt(index);
  return line;
}

void ListPicker::showMessage(const std::string& text) const { selected_.owner().application().messageBox(text); }

}  // namespace qav94::program
