#include "desktop/focus_style.hpp"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace qav94::desktop {
namespace {

void drawDottedFrame(QPainter& painter, const QRect& rect, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(color, 1, Qt::DotLine));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

// Lists and grids show the focus as a frame just inside their border, edits likewise.
bool framesItsFocus(QStyle::PrimitiveElement element, const QStyleOption& option, const QWidget* widget) {
  if (element == QStyle::PE_FrameLineEdit) return (option.state & QStyle::State_HasFocus) != 0;
  return widget != nullptr && widget->hasFocus() && qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
}

}  // namespace

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect:
      // Whether the focus came by mouse or by key: the mark always shows.
      drawDottedFrame(*painter, option->rect, option->palette.color(QPalette::WindowText));
      return;
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool: {
      QStyleOption plain(*option);
      plain.state &= ~State_HasFocus;
      QProxyStyle::drawPrimitive(element, &plain, painter, widget);
      return;
    }
    case PE_Frame:
    case PE_FrameLineEdit:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      if (framesItsFocus(element, *option, widget)) {
        drawDottedFrame(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Text));
      }
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Fusion marks a focused push button only by its outline, which is the default button's.
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*option);
    focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
  }
}

}  // namespace qav94::desktop
