#include <algorithm>

#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>

#include "desktop/control_view.hpp"
#include "desktop/pictures.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/speed_button.hpp"

namespace qav94::desktop {
namespace {

class SpeedButtonWidget : public QToolButton {
 public:
  using QToolButton::QToolButton;
  std::function<void()> onDoubleClick;

 protected:
  // The second press of a double click is the double click, not another click.
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (onDoubleClick) onDoubleClick();
  }

  // The arrows walk the toolbar as Tab and Shift+Tab do.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
      case Qt::Key_Right:
      case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
      default:
        QToolButton::keyPressEvent(event);
    }
  }
};

class SpeedButtonView : public ControlView {
 public:
  SpeedButtonView(kit::SpeedButton& button, QWidget& parent, ViewHost& host)
      : ControlView(button, *new SpeedButtonWidget(&parent), host),
        button_(button),
        widget_(static_cast<SpeedButtonWidget&>(widget())) {
    // Reached by the keyboard only: a click leaves the focus where it was, as on the old toolbar.
    widget_.setFocusPolicy(Qt::TabFocus);
    connect(&widget_, &QToolButton::clicked, this, [this] { userAction([this] { button_.click(); }); });
    connect(&shortcut_, &QShortcut::activated, this, [this] { userAction([this] { button_.click(); }); });
    widget_.onDoubleClick = [this] { userAction([this] { button_.doubleClick(); }); };
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }
  QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }

  void apply(kit::Change change) override {
    if (change == kit::Change::Style) {
      const QString key = toQString(button_.shortcut());
      shortcut_.setKey(QKeySequence::fromString(key, QKeySequence::PortableText));
      if (button_.showHint() && !key.isEmpty()) {
        widget_.setToolTip(QStringLiteral("%1 (%2)").arg(toQString(button_.hint()), key));
      }
    }
    if (change == kit::Change::Text || change == kit::Change::Style || change == kit::Change::Geometry) {
      widget_.setText(toQString(button_.caption()));
      if (button_.glyph().empty()) {
        widget_.setIcon(QIcon());
        widget_.setToolButtonStyle(Qt::ToolButtonTextOnly);
      } else {
        widget_.setIcon(pictureIcon(button_.glyph(), iconSize()));
        widget_.setIconSize(iconSize());
        widget_.setToolButtonStyle(button_.caption().empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
      }
    }
  }

 private:
  // The picture fills the button, inside its bevel.
  QSize iconSize() const {
    const int side = std::max(8, std::min(button_.width(), button_.height()) - 6);
    return {side, side};
  }

  kit::SpeedButton& button_;
  SpeedButtonWidget& widget_;
  // Anywhere in the button's window, while the button shows.
  QShortcut shortcut_{&widget_};
};

}  // namespace

std::unique_ptr<ControlView> makeSpeedButtonView(kit::SpeedButton& button, QWidget& parent, ViewHost& host) {
  return std::make_unique<SpeedButtonView>(button, parent, host);
}

}  // namespace qav94::desktop
