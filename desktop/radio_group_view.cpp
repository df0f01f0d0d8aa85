/*
 * Shows a radio group as a titled box with one button per item, laid out in a grid. Each button's
 * id is its item index, which links clicks to the group's selection and the selection back to the
 * buttons. Item and style changes rebuild the buttons and then restore the check mark, while
 * selection changes only move the mark.
 */
#include <algorithm>
#include <vector>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "desktop/control_view.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/radio_group.hpp"

namespace qav94::desktop {
namespace {

class RadioGroupView : public ControlView {
 public:
  RadioGroupView(kit::RadioGroup& group, QWidget& parent, ViewHost& host)
      : ControlView(group, *new QGroupBox(&parent), host),
        group_(group),
        widget_(static_cast<QGroupBox&>(widget())),
        layout_(new QGridLayout(&widget_)),
        buttons_(new QButtonGroup(&widget_)) {
    layout_->setContentsMargins(8, 2, 8, 2);
    layout_->setSpacing(0);
    // idClicked follows clicks and not setChecked, so showing the group's selection does not come
    // back as a user choice.
    connect(buttons_, &QButtonGroup::idClicked, this,
            [this](int index) { userAction([this, index] { group_.userSelect(index); }); });
  }

 protected:
  void apply(kit::Change change) override {
    if (change == kit::Change::Text) {
      widget_.setTitle(toQString(group_.caption()));
    } else if (change == kit::Change::Items || change == kit::Change::Style) {
      rebuild();
      // Rebuilt buttons start unchecked, so this must follow the rebuild.
      showChecked();
    } else if (change == kit::Change::Selection || change == kit::Change::Checked) {
      showChecked();
    }
  }

 private:
  // Items fill the columns one after the other, top to bottom, as in the old group.
  void rebuild() {
    // Deleting a button also takes it out of the button group and the layout. The loop runs over a
    // returned list, which the deletions do not alter.
    for (QAbstractButton* button : buttons_->buttons()) delete button;
    const int count = static_cast<int>(group_.items().size());
    // Rounds up, and needs a column count above zero. Five items in two columns give (5 + 1) / 2 =
    // 3 per column, so item 3 lands in row 0 of column 1.
    const int perColumn = std::max(1, (count + group_.columns() - 1) / group_.columns());
    for (int i = 0; i < count; ++i) {
      auto* button = new QRadioButton(toQString(group_.items()[static_cast<std::size_t>(i)]), &widget_);
      buttons_->addButton(button, i);
      layout_->addWidget(button, i % perColumn, i / perColumn);
    }
  }

  void showChecked() {
    // An exclusive group cannot uncheck its last button; "none checked" needs it lifted.
    buttons_->setExclusive(false);
    // An itemIndex that matches no id, such as -1, leaves every button unchecked.
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(buttons_->id(button) == group_.itemIndex());
    buttons_->setExclusive(true);
  }

  kit::RadioGroup& group_;
  QGroupBox& widget_;
  QGridLayout* layout_;
  QButtonGroup* buttons_;
};

}  // namespace

std::unique_ptr<ControlView> makeRadioGroupView(kit::RadioGroup& group, QWidget& parent, ViewHost& host) {
  return std::make_unique<RadioGroupView>(group, parent, host);
}

}  // namespace qav94::desktop
