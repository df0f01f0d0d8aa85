#pragma once
// Position and size, as forms and controls both have them: four values, a setter for each and
// one for all, a change reported once.

namespace qav94::kit {

class Bounded {
 public:
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int left) { setBounds(left, top_, width_, height_); }
  void setTop(int top) { setBounds(left_, top, width_, height_); }
  void setWidth(int width) { setBounds(left_, top_, width, height_); }
  void setHeight(int height) { setBounds(left_, top_, width_, height); }
  // Equal values change and report nothing.
  void setBounds(int left, int top, int width, int height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    boundsChanged();
  }

 protected:
  Bounded() = default;
  ~Bounded() = default;
  Bounded(const Bounded&) = delete;
  Bounded& operator=(const Bounded&) = delete;

  virtual void boundsChanged() = 0;

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace qav94::kit
