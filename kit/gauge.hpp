#pragma once
// A progress bar. Every progress change is painted at once (Platform::repaintNow), since long
// operations run to their end inside one handler.

#include "kit/control.hpp"

namespace qav94::kit {

class Gauge : public Control {
 public:
  Gauge(Form& owner, std::string name, Control* parent = nullptr);

  // Kept within 0..maxValue.
  int progress() const { return progress_; }
  void setProgress(int progress);
  void addProgress(int amount) { setProgress(progress_ + amount); }
  int maxValue() const { return maxValue_; }
  // Not below 0; a progress above the new maximum comes down to it.
  void setMaxValue(int maxValue);
  // Whole percent of the maximum (0 when the maximum is 0).
  int percentDone() const;

  Color foreColor() const { return foreColor_; }
  void setForeColor(Color color);
  Color backColor() const { return backColor_; }
  void setBackColor(Color color);
  bool showText() const { return showText_; }
  void setShowText(bool showText);

 private:
  int progress_ = 0;
  int maxValue_ = 100;
  Color foreColor_ = Color::black;
  Color backColor_ = Color::white;
  bool showText_ = true;
};

}  // namespace qav94::kit
