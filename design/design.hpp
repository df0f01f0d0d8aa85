#pragma once
// Design-time set-up shared by the forms: the few property groups every form sets the same way.
// Captions are program text (Windows-1252).

#include <optional>
#include <string>

#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/form.hpp"
#include "kit/image.hpp"
#include "kit/label.hpp"

namespace qav94::program {

// The frame of the program's dialog windows: caption, fixed dialog border, only the system menu.
// The size stays with each form, since some give it as the client area.
void setUpDialogFrame(kit::Form& form, std::string caption);

// The program's logo, stretched over the image's bounds: the dialogs' decoration.
void setUpLogo(kit::Image& image, int left, int top, int width, int height);

// A one-line label that sizes itself to its caption.
void setUpLabel(kit::Label& label, int left, int top, std::string caption);

void setUpButton(kit::Button& button, int left, int top, int width, int height, std::string caption);

// The dialogs' "OK" / "CANCELA" / "AJUDA" buttons: one size, glyph by kind.
void setUpBitBtn(kit::BitBtn& button, int left, int top, kit::BitBtnKind kind, std::string caption);

// The column of "OK", "CANCELA" and "AJUDA" at the top right of the selection dialogs.
void setUpDialogButtons(kit::BitBtn& ok, kit::BitBtn& cancel, kit::BitBtn& help,
                        const std::optional<kit::Font>& font = std::nullopt);

}  // namespace qav94::program
