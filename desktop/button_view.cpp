/*
 * Ties a kit button to a QPushButton in both directions: a click on the widget is passed through
 * userAction() to the kit button's click(), and text or style changes in the kit button come back
 * through apply() to the widget.
 */
#include <QPushButton>

#include "desktop/control_view.hpp"
#include "desktop/pictures.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"

namespace qav94::desktop {
namespace {

const QSize glyphSize(18, 18);

class ButtonView : public ControlView {
 public:
  ButtonView(kit::Button& button, QWidget& parent, ViewHost& host)
      : ControlView(button, *new QPushButton(&parent), host),
        button_(button),
        widget_(static_cast<QPushButton&>(widget())) {
    // Qt would otherwise let a focused button in a dialog take over as the default one; here
    // isDefault() alone decides.
    widget_.setAutoDefault(false);
    connect(&widget_, &QPushButton::clicked, this, [this] { userAction([this] { button_.click(); }); });
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }
  QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }

  void apply(kit::Change change) override {
    if (change == kit::Change::Text) {
      widget_.setText(toQString(button_.caption()));
    } else if (change == kit::Change::Style) {
      // Drawn as the default button; Enter itself is handled by the form's window.
      widget_.setDefault(button_.isDefault());
      // The kind is tested first because the cast below is unchecked: a plain button has no glyph
      // to read.
      if (button_.kind() == kit::ControlKind::BitBtn) {
        const std::string glyph = static_cast<const kit::BitBtn&>(button_).glyph();
        // An empty glyph name sets an empty icon, which also removes one set earlier.
        widget_.setIcon(glyph.empty() ? QIcon() : pictureIcon(glyph, glyphSize));
        widget_.setIconSize(glyphSize);
      }
    }
  }

 private:
  kit::Button& button_;
  QPushButton& widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeButtonView(kit::Button& button, QWidget& parent, ViewHost& host) {
  return std::make_unique<ButtonView>(button, parent, host);
}

}  // namespace qav94::desktop
