/*
 * Maps a button kind to its picture id and to the default or cancel role that goes with it.
 */
#include "kit/bit_btn.hpp"

namespace qav94::kit {

BitBtn::BitBtn(Form& owner, std::string name, Control* parent)
    : Button(owner, std::move(name), parent, ControlKind::BitBtn) {}

void BitBtn::setKind(BitBtnKind kind) {
  if (!assign(bitKind_, kind, Change::Style)) return;
  if (kind == BitBtnKind::Ok) setDefault(true);
  if (kind == BitBtnKind::Cancel) setCancel(true);
}

std::string BitBtn::glyph() const {
  switch (bitKind_) {
    case BitBtnKind::Ok:
      return "ok";
    case BitBtnKind::Cancel:
      return "cancel";
    case BitBtnKind::Help:
      return "help";
    // The custom glyph is kept while another kind is set, and shows again once the kind is Custom.
    case BitBtnKind::Custom:
      break;
  }
  return customGlyph_;
}

void BitBtn::setGlyph(std::string glyph) { assign(customGlyph_, std::move(glyph), Change::Style); }

}  // namespace qav94::kit
