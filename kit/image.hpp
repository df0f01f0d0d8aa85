#pragma once
// A picture, named by an id the desktop resolves (e.g. "logo", "strip").

#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

class Image : public Control {
 public:
  Image(Form& owner, std::string name, Control* parent = nullptr);

  const std::string& picture() const { return picture_; }
  void setPicture(std::string picture);
  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);
  bool center() const { return center_; }
  void setCenter(bool center);

 private:
  std::string picture_;
  bool stretch_ = false;
  bool center_ = false;
};

}  // namespace qav94::kit
