/*
 * Keeps a progress value between 0 and a settable maximum and asks the platform to repaint at once
 * when setProgress changes it.
 */
#include "kit/gauge.hpp"

#include <algorithm>

#include "kit/application.hpp"

namespace qav94::kit {

Gauge::Gauge(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Gauge) {}

void Gauge::setProgress(int progress) {
  if (assign(progress_, std::clamp(progress, 0, maxValue_), Change::Progress)) {
    application().platform().repaintNow(*this);
  }
}

void Gauge::setMaxValue(int maxValue) {
  if (!assign(maxValue_, std::max(maxValue, 0), Change::Progress)) return;
  // Lowering the maximum from 100 to 40 at progress 70 tells Progress twice, the second time with
  // progress at 40.
  if (progress_ > maxValue_) setProgress(maxValue_);
}

int Gauge::percentDone() const {
  if (maxValue_ == 0) return 0;
  // Widened first because progress times 100 can overflow an int. The division truncates: 2 of 3
  // gives 66.
  return static_cast<int>(static_cast<long long>(progress_) * 100 / maxValue_);
}

void Gauge::setForeColor(Color color) { assign(foreColor_, color, Change::Style); }
void Gauge::setBackColor(Color color) { assign(backColor_, color, Change::Style); }
void Gauge::setShowText(bool showText) { assign(showText_, showText, Change::Style); }

}  // namespace qav94::kit
