#pragma once
// A flat toolbar button with a picture and a hint.

#include <functional>
#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

class SpeedButton : public Control {
 public:
  SpeedButton(Form& owner, std::string name, Control* parent = nullptr);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  // Picture id, e.g. "exit", "arrow-right".
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string glyph);

  // The key that clicks the button from anywhere in its window, as key text ("Alt+N", "F5"),
  // shown after the hint; empty for none.
  const std::string& shortcut() const { return shortcut_; }
  void setShortcut(std::string shortcut);

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  // Both run through the dispatcher, only when the button is reachable (enabled and showing).
  void click();
  void doubleClick();

 private:
  std::string caption_;
  std::string glyph_;
  std::string shortcut_;
};

}  // namespace qav94::kit
