/*
 * Writes fixed groups of properties straight to the forms and controls passed in and keeps no
 * state of its own. setUpDialogButtons() goes through setUpBitBtn() for each of its three buttons,
 * so they share one size.
 */
#include "design/design.hpp"

#include <utility>

namespace qav94::program {

namespace {
// About what a caption takes in the forms' 13-pixel fonts; the label's autoSize has the last word.
constexpr int kCharacterWidth = 7;
constexpr int kLabelHeight = 16;
constexpr int kBitBtnWidth = 89;
constexpr int kBitBtnHeight = 33;
constexpr int kDialogButtonsLeft = 537;
}  // namespace

void setUpDialogFrame(kit::Form& form, std::string caption) {
  form.setCaption(std::move(caption));
  form.setBorderStyle(kit::BorderStyle::Dialog);
  form.setBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
}

void setUpLogo(kit::Image& image, int left, int top, int width, int height) {
  image.setBounds(left, top, width, height);
  image.setPicture("logo");
  image.setStretch(true);
}

void setUpLabel(kit::Label& label, int left, int top, std::string caption) {
  // The width is taken from the caption before the next line moves it away. A caption of 10
  // characters gets 70 by 16 pixels.
  label.setBounds(left, top, static_cast<int>(caption.size()) * kCharacterWidth, kLabelHeight);
  label.setCaption(std::move(caption));
}

void setUpButton(kit::Button& button, int left, int top, int width, int height, std::string caption) {
  button.setBounds(left, top, width, height);
  button.setCaption(std::move(caption));
}

void setUpBitBtn(kit::BitBtn& button, int left, int top, kit::BitBtnKind kind, std::string caption) {
  button.setBounds(left, top, kBitBtnWidth, kBitBtnHeight);
  button.setKind(kind);
  button.setCaption(std::move(caption));
}

void setUpDialogButtons(kit::BitBtn& ok, kit::BitBtn& cancel, kit::BitBtn& help, const std::optional<kit::Font>& font) {
  // The tops lie 38 pixels apart, which leaves 5 between buttons 33 high; a change of
  // kBitBtnHeight needs new tops here.
  setUpBitBtn(ok, kDialogButtonsLeft, 10, kit::BitBtnKind::Ok, "OK");
  setUpBitBtn(cancel, kDialogButtonsLeft, 48, kit::BitBtnKind::Cancel, "CANCELA");
  setUpBitBtn(help, kDialogButtonsLeft, 86, kit::BitBtnKind::Help, "AJUDA");
  // Without a font the buttons keep the one they have.
  if (!font) return;
  for (kit::BitBtn* button : {&ok, &cancel, &help}) button->setFont(*font);
}

}  // namespace qav94::program
