/*
 * Holds a label's caption and layout settings, read straight from the fields and changed through
 * setters.
 */
#pragma once

#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

class Label : public Control {
 public:
  Label(Form& owner, std::string name, Control* parent = nullptr);

  // Returned by reference: copy the caption if it must outlive a later setCaption.
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wordWrap);
  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent);

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool autoSize_ = true;
  // Wrapping starts off, so multi-line labels must turn it on.
  bool wordWrap_ = false;
  bool transparent_ = false;
};

}  // namespace qav94::kit
