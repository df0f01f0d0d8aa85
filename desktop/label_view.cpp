#include <QLabel>

#include "desktop/alignment.hpp"
#include "desktop/control_view.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/label.hpp"

namespace qav94::desktop {
namespace {

class LabelView : public ControlView {
 public:
  LabelView(kit::Label& label, QWidget& parent, ViewHost& host)
      : ControlView(label, *new QLabel(&parent), host), label_(label), widget_(static_cast<QLabel&>(widget())) {
    // Captions are data ("<>" in a criterion), never markup.
    widget_.setTextFormat(Qt::PlainText);
  }

  // An auto-sized label is as large as its text. It keeps its left edge, or its centre or
  // right edge when centred or right-aligned, so a status line stays where it was put; with
  // word wrap it keeps its width and grows down.
  QRect placement(const QRect& requested) const override {
    if (!label_.autoSize()) return requested;
    if (label_.wordWrap()) {
      return QRect(requested.topLeft(), QSize(requested.width(), widget_.heightForWidth(requested.width())));
    }
    const QFontMetrics metrics(widget_.font());
    const int width = metrics.horizontalAdvance(widget_.text());
    int left = requested.left();
    if (label_.alignment() == kit::Alignment::Center) left += (requested.width() - width) / 2;
    if (label_.alignment() == kit::Alignment::Right) left += requested.width() - width;
    return QRect(left, requested.top(), width, metrics.height());
  }

 protected:
  bool fillsBackground() const override { return !label_.transparent(); }

  void apply(kit::Change change) override {
    if (change == kit::Change::Text) {
      widget_.setText(toQString(label_.caption()));
    } else if (change == kit::Change::Style) {
      widget_.setAlignment(horizontalAlignment(label_.alignment()) | Qt::AlignTop);
      widget_.setWordWrap(label_.wordWrap());
    } else {
      return;
    }
    host().placementChanged(*this);
  }

 private:
  kit::Label& label_;
  QLabel& widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(kit::Label& label, QWidget& parent, ViewHost& host) {
  return std::make_unique<LabelView>(label, parent, host);
}

}  // namespace qav94::desktop
