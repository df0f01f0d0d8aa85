#pragma once
// A captioned group of radio buttons, one of them (or none, -1) checked.

#include <functional>
#include <string>
#include <vector>

#include "kit/control.hpp"

namespace qav94::kit {

class RadioGroup : public Control {
 public:
  RadioGroup(Form& owner, std::string name, Control* parent = nullptr);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::vector<std::string>& items() const { return items_; }
  // Replacing the items leaves nothing checked.
  void setItems(std::vector<std::string> items);
  // -1 = none; a position that names no item leaves none checked.
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);
  int columns() const { return columns_; }
  void setColumns(int columns);

  std::function<void()> onClick;
  // The user checked item index: it becomes the item index, then onClick runs.
  void userSelect(int index);

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

}  // namespace qav94::kit
