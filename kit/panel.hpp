#pragma once
// A container with an optional caption; child controls name it as their parent.

#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

enum class BevelCut { None, Lowered, Raised };
enum class DragMode { Manual, Automatic };

class Panel : public Control {
 public:
  Panel(Form& owner, std::string name, Control* parent = nullptr);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  BevelCut bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(BevelCut bevel);
  BevelCut bevelInner() const { return bevelInner_; }
  void setBevelInner(BevelCut bevel);
  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int width);
  // Automatic: the user can drag the panel and drop it on the form (Form::userDrop).
  DragMode dragMode() const { return dragMode_; }
  void setDragMode(DragMode mode);

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Center;
  BevelCut bevelOuter_ = BevelCut::Raised;
  BevelCut bevelInner_ = BevelCut::None;
  int bevelWidth_ = 1;
  DragMode dragMode_ = DragMode::Manual;
};

}  // namespace qav94::kit
