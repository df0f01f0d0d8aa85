/*
 * Holds the text of a one-line edit box and its selected span. Program changes enter through
 * setText and user changes through userSetText, which typing and backspace also use. Both go
 * through store, which returns whether the text changed; onChange then runs directly for the
 * program, through the dispatcher for the user.
 */
#include "kit/edit.hpp"

#include <algorithm>

namespace qav94::kit {

Edit::Edit(Form& owner, std::string name, Control* parent)
    : Edit(owner, std::move(name), parent, ControlKind::Edit, std::string()) {}

Edit::Edit(Form& owner, std::string name, Control* parent, ControlKind kind, std::string initialText)
    : Control(owner, std::move(name), parent, kind), text_(std::move(initialText)) {}

bool Edit::store(std::string text) {
  // normalized is virtual, so a derived kind decides what is compared: an input that normalizes to
  // the current text is no change.
  if (!assign(text_, normalized(std::move(text)), Change::Text)) return false;
  const int length = static_cast<int>(text_.size());
  // A span of 2 characters at 5 no longer fits a text of 6, so it becomes position 5 with length
  // 0.
  if (selStart_ > length || selStart_ + selLength_ > length) {
    selStart_ = std::min(selStart_, length);
    selLength_ = 0;
    notify(Change::Selection);
  }
  return true;
}

void Edit::setText(std::string text) {
  // A program change runs onChange inside the running handler, so an exception there ends
  // that handler too.
  if (!store(std::move(text))) return;
  select(0, 0);
  if (onChange) onChange();
}

void Edit::setReadOnly(bool readOnly) { assign(readOnly_, readOnly, Change::Style); }
void Edit::setMaxLength(int maxLength) { assign(maxLength_, std::max(maxLength, 0), Change::Style); }

void Edit::selectAll() { select(0, static_cast<int>(text_.size())); }

void Edit::select(int start, int length) {
  if (selStart_ == start && selLength_ == length) return;
  selStart_ = start;
  selLength_ = length;
  notify(Change::Selection);
}

void Edit::userSetText(std::string text) {
  if (readOnly_) return;
  // The limit stops the text from growing; a longer text the program set may still shrink.
  const std::size_t allowed = std::max(static_cast<std::size_t>(maxLength_), text_.size());
  // With a limit of 5 and 8 characters set by the program, a user text of 9 is cut to 8 and one of
  // 7 passes.
  if (maxLength_ > 0 && text.size() > allowed) text.resize(allowed);
  if (store(std::move(text))) dispatchHandler(onChange);
}

void Edit::userType(char key) { userSetText(text_ + key); }

void Edit::userBackspace() {
  if (!text_.empty()) userSetText(text_.substr(0, text_.size() - 1));
}

}  // namespace qav94::kit
