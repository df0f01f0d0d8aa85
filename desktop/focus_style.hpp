#pragma once
// The program's widget style: Fusion, with the old desktop's focus mark. The control with the
// keyboard focus shows a dotted frame inside its edge on every kind of control, which the
// default button's dark outline is not; Fusion's own focus outline on buttons, drawn in the
// same place as the default button's, is left out.

#include <QProxyStyle>

namespace qav94::desktop {

class FocusStyle : public QProxyStyle {
 public:
  explicit FocusStyle(QStyle* base);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace qav94::desktop
