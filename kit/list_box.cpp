/*
 * Keeps a list's lines, its highlighted index and its first visible index in step as lines come
 * and go. Methods that edit lines change items_ first, then move or drop the highlight, telling
 * Change::Items before Change::Selection. A user's click sets the highlight before any handler is
 * dispatched, so the handler reads the new state.
 */
#include "kit/list_box.hpp"

#include <algorithm>

#include "kit/application.hpp"
#include "kit/error.hpp"
#include "text/collation.hpp"
#include "text/encoding.hpp"

namespace qav94::kit {

ListBox::ListBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::ListBox) {}

void ListBox::setItems(std::vector<std::string> items) {
  if (sorted_) {
    // Stable, so lines that collate equal keep the order they were given in.
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return text::collate(a, b) < 0; });
  }
  // Noted before the reset: the highlight is dropped even when the new lines equal the old ones,
  // and must then still be told.
  const bool highlightChanges = itemIndex_ != -1;
  itemIndex_ = -1;
  topIndex_ = 0;
  if (items != items_) {
    items_ = std::move(items);
    notify(Change::Items);
  }
  if (highlightChanges) notify(Change::Selection);
}

const std::string& ListBox::item(int index) const {
  checkIndex(index, count() - 1);
  return items_[static_cast<std::size_t>(index)];
}

// A binary search, so items_ must already be in collation order.
int ListBox::insertionPlace(const std::string& line) const {
  // After the lines that sort equal to it, as a new line joins its equals.
  const auto place = std::upper_bound(
      items_.begin(), items_.end(), line,
      [](const std::string& a, const std::string& b) { return text::collate(a, b) < 0; });
  return static_cast<int>(place - items_.begin());
}

int ListBox::add(std::string line) {
  const int index = sorted_ ? insertionPlace(line) : count();
  insert(index, std::move(line));
  return index;
}

void ListBox::insert(int index, std::string line) {
  // count() itself is allowed here and appends.
  checkIndex(index, count());
  items_.insert(items_.begin() + index, std::move(line));
  notify(Change::Items);
  // The highlight stays on its line.
  if (itemIndex_ >= index) {
    ++itemIndex_;
    notify(Change::Selection);
  }
}

void ListBox::deleteAt(int index) {
  checkIndex(index, count() - 1);
  items_.erase(items_.begin() + index);
  notify(Change::Items);
  // Deleting the highlighted line leaves nothing highlighted; lines below it move up.
  if (itemIndex_ == index) {
    itemIndex_ = -1;
    notify(Change::Selection);
  } else if (itemIndex_ > index) {
    --itemIndex_;
    notify(Change::Selection);
  }
  // With five lines and top index 4, a delete leaves four lines, so the top becomes 3.
  clampTopIndex();
}

void ListBox::clear() {
  if (!items_.empty()) {
    items_.clear();
    notify(Change::Items);
  }
  const bool selectionChanges = itemIndex_ != -1 || topIndex_ != 0;
  itemIndex_ = -1;
  topIndex_ = 0;
  if (selectionChanges) notify(Change::Selection);
}

int ListBox::indexOf(const std::string& text) const {
  const auto found = std::find(items_.begin(), items_.end(), text);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListBox::setSorted(bool sorted) {
  if (sorted_ == sorted) return;
  sorted_ = sorted;
  notify(Change::Style);
  // Passes a copy, so setItems can compare the sorted lines with the present ones and tell
  // Change::Items only if the order changed.
  if (sorted_) setItems(items_);
}

void ListBox::setShownColumns(int columns) { assign(shownColumns_, std::max(columns, 0), Change::Style); }

std::string ListBox::shownText(int index) const {
  const std::string& line = item(index);
  if (shownColumns_ == 0) return line;
  const std::string_view shown = std::string_view(line).substr(0, static_cast<std::size_t>(shownColumns_));
  // With 5 shown columns, "AB   CODE" is cut to "AB   " and shown as "AB"; a cut holding only
  // blanks and tabs gives an empty text.
  const std::size_t end = shown.find_last_not_of(" \t");
  return std::string(shown.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void ListBox::setHorizontalScroll(bool scroll) { assign(horizontalScroll_, scroll, Change::Style); }

void ListBox::setItemIndex(int index) {
  assign(itemIndex_, (index >= 0 && index < count()) ? index : -1, Change::Selection);
}

void ListBox::setTopIndex(int index) {
  // The inner max gives an empty list the range 0 to 0, as std::clamp needs an upper bound not
  // below the lower.
  assign(topIndex_, std::clamp(index, 0, std::max(count() - 1, 0)), Change::Selection);
}

void ListBox::clampTopIndex() { setTopIndex(topIndex_); }

// The limit is inclusive; for an empty list count() - 1 is -1, which refuses every index.
void ListBox::checkIndex(int index, int limit) const {
  if (index < 0 || index > limit) {
    throw Error(text::ansi("Índice de lista fora dos limites (") + std::to_string(index) + ")");
  }
}

void ListBox::userHighlight(int index) {
  setItemIndex(index);
  dispatchHandler(onClick);
}

void ListBox::userDoubleClick(int index) {
  userHighlight(index);
  dispatchHandler(onDblClick);
}

void ListBox::userKeyPress(char key) {
  if (onKeyPress) application().dispatch([this, key] { onKeyPress(key); });
}

void ListBox::userScroll(int topIndex) { setTopIndex(topIndex); }

}  // namespace qav94::kit
