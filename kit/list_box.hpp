#pragma once
// A list of text lines with one highlighted index or none (-1), sorted or in insertion order.

#include <functional>
#include <string>
#include <vector>

#include "kit/control.hpp"

namespace qav94::kit {

class ListBox : public Control {
 public:
  ListBox(Form& owner, std::string name, Control* parent = nullptr);

  const std::vector<std::string>& items() const { return items_; }
  // Replaces every line (sorted lists sort them); the highlight is removed.
  void setItems(std::vector<std::string> items);
  int count() const { return static_cast<int>(items_.size()); }
  // The line at index; an index out of range is a kit::Error (the list-index error).
  const std::string& item(int index) const;
  // Appends, or in a sorted list inserts at its collation place; returns the index it got.
  int add(std::string line);
  // Inserts at index (0..count), sorted or not, as the old list control did.
  void insert(int index, std::string line);
  void deleteAt(int index);
  void clear();
  // Index of the first line equal to text (exact), or -1.
  int indexOf(const std::string& text) const;

  bool sorted() const { return sorted_; }
  // Turning sorting on sorts the present lines.
  void setSorted(bool sorted);

  // Lines are shown up to this column (0: whole), without the blanks and tabs before it: the
  // columns after it hold what the program reads (a column name), not what the user reads.
  // The lines themselves are unchanged.
  int shownColumns() const { return shownColumns_; }
  void setShownColumns(int columns);
  // Line index as the user sees it.
  std::string shownText(int index) const;

  // A line longer than the list is shown whole, with a horizontal scroll bar when one is.
  bool horizontalScroll() const { return horizontalScroll_; }
  void setHorizontalScroll(bool scroll);

  // -1 = nothing highlighted. Setting a position that names no line (negative or at or past
  // the end) leaves nothing highlighted, as the old list control did; it is no error.
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);

  // First visible line.
  int topIndex() const { return topIndex_; }
  void setTopIndex(int index);

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(char)> onKeyPress;

  // The user clicked line index: it becomes highlighted, then onClick runs.
  void userHighlight(int index);
  // The user double-clicked line index: it becomes highlighted, then onClick and onDblClick run.
  void userDoubleClick(int index);
  void userKeyPress(char key);
  void userScroll(int topIndex);

 private:
  int insertionPlace(const std::string& line) const;
  void checkIndex(int index, int limit) const;
  void clampTopIndex();

  std::vector<std::string> items_;
  bool sorted_ = false;
  int shownColumns_ = 0;
  bool horizontalScroll_ = false;
  int itemIndex_ = -1;
  int topIndex_ = 0;
};

}  // namespace qav94::kit
