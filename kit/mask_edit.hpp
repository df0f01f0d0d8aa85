#pragma once
// The 15-digit value field: its text is always 15 characters, the digits typed followed by
// blanks. Only digits can be typed.

#include <string>

#include "kit/edit.hpp"

namespace qav94::kit {

class MaskEdit : public Edit {
 public:
  static constexpr int positions = 15;

  MaskEdit(Form& owner, std::string name, Control* parent = nullptr);

  // Digits only, at most 15, then blanks: "12" -> "12" + 13 blanks; clear() -> 15 blanks.
  void userSetText(std::string text) override;
  void userType(char key) override;
  void userBackspace() override;

  // The digits, without the blanks.
  std::string digits() const;

 protected:
  std::string normalized(std::string text) const override;
};

}  // namespace qav94::kit
