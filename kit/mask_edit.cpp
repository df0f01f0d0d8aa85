/*
 * Edits a fixed row of digit positions in which a blank marks an empty one. Typing, erasing and
 * pasting build a whole new text from the current text and selection, then hand it to userEdit
 * with the next typing position. Refused input returns before that, leaving text and position
 * alone.
 */
#include "kit/mask_edit.hpp"

#include <algorithm>

namespace qav94::kit {

namespace {

// A plain range test, because std::isdigit is undefined for the negative values that accented
// Windows-1252 letters have where char is signed.
bool isDigit(char character) { return character >= '0' && character <= '9'; }

bool isBlankSpace(char character) {
  return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

}  // namespace

MaskEdit::MaskEdit(Form& owner, std::string name, Control* parent)
    : Edit(owner, std::move(name), parent, ControlKind::MaskEdit,
           std::string(static_cast<std::size_t>(positions), ' ')) {}

std::string MaskEdit::normalized(std::string text) const {
  // Cutting or padding happens on the right, then non-digits are blanked in place: "1a3" becomes
  // 1, blank, 3 and twelve more blanks.
  text.resize(static_cast<std::size_t>(positions), ' ');
  std::replace_if(
      text.begin(), text.end(), [](char character) { return !isDigit(character); }, ' ');
  return text;
}

std::string MaskEdit::digits() const {
  std::string typed;
  std::copy_if(text().begin(), text().end(), std::back_inserter(typed), isDigit);
  return typed;
}

std::string MaskEdit::withoutSelection() const {
  std::string value = text();
  // Overwrites instead of erasing, so digits after the selection keep their positions.
  std::fill_n(value.begin() + selStart(), selLength(), ' ');
  return value;
}

void MaskEdit::userEdit(std::string text, int position) {
  if (readOnly()) return;
  // The position first, so the change handler sees where typing goes on.
  select(position, 0);
  // The base class is named because a plain call would reach the override below, which calls
  // userEdit again without end.
  Edit::userSetText(std::move(text));
}

void MaskEdit::userSetText(std::string text) {
  if (!std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == ' '; })) return;
  const int end = std::min(static_cast<int>(text.size()), positions);
  userEdit(std::move(text), end);
}

void MaskEdit::userType(char key) {
  if (!isDigit(key)) return;
  const int position = selStart();
  // Position 15 lies past the last character; with a selection, typing starts at its first
  // position instead.
  if (selLength() == 0 && position == positions) return;
  std::string value = withoutSelection();
  value[static_cast<std::size_t>(position)] = key;
  userEdit(std::move(value), position + 1);
}

void MaskEdit::userBackspace() {
  if (selLength() > 0) {
    userEdit(withoutSelection(), selStart());
  } else if (selStart() > 0) {
    std::string value = text();
    value[static_cast<std::size_t>(selStart() - 1)] = ' ';
    userEdit(std::move(value), selStart() - 1);
  }
}

void MaskEdit::userDelete() {
  if (selLength() > 0) {
    userEdit(withoutSelection(), selStart());
  } else if (selStart() < positions) {
    std::string value = text();
    value[static_cast<std::size_t>(selStart())] = ' ';
    userEdit(std::move(value), selStart());
  }
}

void MaskEdit::userPaste(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), isBlankSpace);
  // The backward search stops at first, so an all-blank text gives an empty number.
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isBlankSpace).base();
  const std::string number(first, last);
  // A number cut to fit would be another number.
  if (number.empty() || !std::all_of(number.begin(), number.end(), isDigit) ||
      selStart() + static_cast<int>(number.size()) > positions) {
    // From position 12, "123" fills the last three places, while "1234" would end at 16 and is
    // refused.
    return;
  }
  std::string value = withoutSelection();
  value.replace(static_cast<std::size_t>(selStart()), number.size(), number);
  userEdit(std::move(value), selStart() + static_cast<int>(number.size()));
}

void MaskEdit::userSelect(int start, int length) {
  start = std::clamp(start, 0, positions);
  // Length is clamped against the corrected start: start 10 with length 20 selects 5 positions.
  select(start, std::clamp(length, 0, positions - start));
}

}  // namespace qav94::kit
