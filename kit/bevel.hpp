/*
 * Declares a control that only holds a shape and a style, for the code that draws it to read; a
 * new one is a lowered box.
 */
#pragma once
// A drawn frame or line.

#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
enum class BevelStyle { Lowered, Raised };

class Bevel : public Control {
 public:
  Bevel(Form& owner, std::string name, Control* parent = nullptr);

  BevelShape shape() const { return shape_; }
  void setShape(BevelShape shape);
  BevelStyle style() const { return style_; }
  void setStyle(BevelStyle style);

 private:
  BevelShape shape_ = BevelShape::Box;
  BevelStyle style_ = BevelStyle::Lowered;
};

}  // namespace qav94::kit
