#pragma once
// Design-time set-up shared by the forms: the few property groups every form sets the same way.
// Captions are program text (Windows-1252).

#include <optional>
#include <string>

#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/label.hpp"

namespace qav94::program {

// A one-line label that sizes itself to its caption.
void setUpLabel(kit::Label& label, int left, int top, std::string caption);

void setUpButton(kit::Button& button, int left, int top, int width, int height, std::string caption);

// The dialogs' "OK" / "CANCELA" / "AJUDA" buttons: one size, glyph by kind.
void setUpBitBtn(kit::BitBtn& button, int left, int top, kit::BitBtnKind kind, std::string caption);

// The column of "OK", "CANCELA" and "AJUDA" at the top right of the selection dialogs.
void setUpDialogButtons(kit::BitBtn& ok, kit::BitBtn& cancel, kit::BitBtn& help,
                        const std::optional<kit::Font>& font = std::nullopt);

}  // namespace qav94::program
