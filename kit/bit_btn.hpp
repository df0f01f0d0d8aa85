#pragma once
// A button with a glyph. The kind chooses the glyph; kind Ok makes it the default button and
// kind Cancel the cancel button. The caption stays as given ("OK", "CANCELA", "AJUDA").

#include <string>

#include "kit/button.hpp"

namespace qav94::kit {

enum class BitBtnKind { Custom, Ok, Cancel, Help };

class BitBtn : public Button {
 public:
  BitBtn(Form& owner, std::string name, Control* parent = nullptr);

  BitBtnKind bitKind() const { return bitKind_; }
  void setKind(BitBtnKind kind);

  // Picture id: "ok", "cancel", "help" for those kinds, the custom glyph otherwise.
  std::string glyph() const;
  void setGlyph(std::string glyph);

 private:
  BitBtnKind bitKind_ = BitBtnKind::Custom;
  std::string customGlyph_;
};

}  // namespace qav94::kit
