#pragma once
// A push button. The default button is what Enter clicks, the cancel button what Esc clicks.

#include <functional>
#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

class Button : public Control {
 public:
  Button(Form& owner, std::string name, Control* parent = nullptr);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool isDefault() const { return isDefault_; }
  void setDefault(bool isDefault);
  bool isCancel() const { return isCancel_; }
  void setCancel(bool isCancel);

  std::function<void()> onClick;
  // Runs onClick through the dispatcher when the button is reachable (enabled and showing);
  // otherwise nothing happens, as with a greyed or hidden button.
  void click();

 protected:
  Button(Form& owner, std::string name, Control* parent, ControlKind kind);

 private:
  std::string caption_;
  bool isDefault_ = false;
  bool isCancel_ = false;
};

}  // namespace qav94::kit
