#pragma once
// The 15-digit value field: its text is always 15 characters, one per position, each a digit
// or a blank. A digit stays at the position where it was typed; the user can type, erase and
// paste only digits, and never shifts the others.

#include <string>

#include "kit/edit.hpp"

namespace qav94::kit {

class MaskEdit : public Edit {
 public:
  static constexpr int positions = 15;

  MaskEdit(Form& owner, std::string name, Control* parent = nullptr);

  // Every text is 15 positions: a program text keeps its digits where they stand, anything else
  // becomes a blank; "12" -> "12" + 13 blanks, clear() -> 15 blanks.

  // The user replaced the whole text: refused when it holds anything but digits and blanks;
  // longer than 15 it is cut. The typing position goes to the end of what was given.
  void userSetText(std::string text) override;
  // A digit at the typing position (over the selection, which is blanked first); the position
  // moves on. Other keys, and a digit with the position at the end, change nothing.
  void userType(char key) override;
  // Blanks the selection, or else the position before the typing position and moves back to it.
  void userBackspace() override;
  // Blanks the selection, or else the position at the typing position, which stays.
  void userDelete();
  // A pasted number overwrites from the typing position (the selection blanked first). Refused
  // whole when, blanks around it aside, it holds anything but digits or does not fit.
  void userPaste(const std::string& text);
  // The user moved the typing position or selected positions (clamped to the field).
  void userSelect(int start, int length = 0);

  // The digits typed, in order, without the blanks ("" when nothing was typed).
  std::string digits() const;

 protected:
  std::string normalized(std::string text) const override;

 private:
  // Stores a user's text and then the typing position, as one user action.
  void userEdit(std::string text, int position);
  // The text with the selected positions blanked.
  std::string withoutSelection() const;
};

}  // namespace qav94::kit
