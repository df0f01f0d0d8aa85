#include "kit/mask_edit.hpp"

namespace qav94::kit {

namespace {

bool isDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

MaskEdit::MaskEdit(Form& owner, std::string name, Control* parent)
    : Edit(owner, std::move(name), parent, ControlKind::MaskEdit,
           std::string(static_cast<std::size_t>(positions), ' ')) {}

std::string MaskEdit::normalized(std::string text) const {
  std::string value;
  for (const char character : text) {
    if (isDigit(character) && static_cast<int>(value.size()) < positions) value += character;
  }
  value.resize(static_cast<std::size_t>(positions), ' ');
  return value;
}

std::string MaskEdit::digits() const {
  const std::string& value = text();
  return value.substr(0, value.find(' '));
}

void MaskEdit::userSetText(std::string text) { Edit::userSetText(normalized(std::move(text))); }

void MaskEdit::userType(char key) {
  if (!isDigit(key)) return;
  Edit::userSetText(digits() + key);
}

void MaskEdit::userBackspace() {
  const std::string typed = digits();
  if (!typed.empty()) Edit::userSetText(typed.substr(0, typed.size() - 1));
}

}  // namespace qav94::kit
