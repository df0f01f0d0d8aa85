/*
 * Holds the state common to all controls and works out what depends on their parents: visibility,
 * enabling, font and colour. Each control adds itself to its form when built and removes itself
 * when destroyed. Setters report changes to observers, and a font or colour change also travels
 * down to the children that inherit it.
 */
#include "kit/control.hpp"

#include "kit/application.hpp"
#include "kit/form.hpp"

namespace qav94::kit {

namespace {

// Labels, images and bevels are drawn on their parent's background; the others have their own.
bool takesParentColor(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Bevel;
}

Color ownColor(ControlKind kind) {
  switch (kind) {
    case ControlKind::ListBox:
    case ControlKind::Edit:
    case ControlKind::MaskEdit:
    case ControlKind::Memo:
    case ControlKind::StringGrid:
      return Color::window;
    default:
      return Color::buttonFace;
  }
}

}  // namespace

// The tab order is the number of controls the form has before this one is added, so it follows
// creation order.
Control::Control(Form& owner, std::string name, Control* parent, ControlKind kind)
    : owner_(owner),
      name_(std::move(name)),
      parent_(parent),
      kind_(kind),
      tabOrder_(static_cast<int>(owner.controls().size())),
      parentColor_(takesParentColor(kind)),
      color_(ownColor(kind)) {
  // The derived part is not built yet at this point, so virtual calls made by the form would not
  // reach its overrides. The same holds in the destructor, where that part is already gone.
  owner_.addControl(*this);
}

Control::~Control() { owner_.removeControl(*this); }

void Control::setAlign(Align align) { assign(align_, align, Change::Geometry); }

void Control::setVisible(bool visible) { assign(visible_, visible, Change::Visibility); }

bool Control::showing() const {
  // The walk covers this control and its parents but not the form, so a control on a hidden form
  // can still count as showing.
  for (const Control* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_) return false;
  }
  return true;
}

void Control::setEnabled(bool enabled) { assign(enabled_, enabled, Change::Enabled); }

bool Control::reachable() const {
  for (const Control* control = this; control != nullptr; control = control->parent_) {
    if (!control->enabled_) return false;
  }
  return showing();
}

const Font& Control::font() const {
  if (!parentFont_) return font_;
  // Each parent answers the same way, so the search climbs to the nearest font set explicitly, or
  // ends at the form's.
  return parent_ != nullptr ? parent_->font() : owner_.font();
}

void Control::setFont(Font font) {
  // Compares with the effective font, before the link to the parent is cut. Setting the very font
  // a control inherits reports nothing, yet it stops following its parent from then on. setColor
  // works the same way.
  const bool changed = this->font() != font;
  font_ = std::move(font);
  parentFont_ = false;
  if (changed) styleChanged(StyleSource::Font);
}

Color Control::color() const {
  if (!parentColor_) return color_;
  return parent_ != nullptr ? parent_->color() : owner_.color();
}

void Control::setColor(Color color) {
  const bool changed = this->color() != color;
  color_ = color;
  parentColor_ = false;
  if (changed) styleChanged(StyleSource::Color);
}

void Control::styleChanged(StyleSource source) {
  notify(Change::Style);
  // Goes down one level at a time: when a panel's colour changes, a label on it follows and tells
  // its own children, while a list box with its own colour ends the chain there.
  for (Control* control : owner_.controls()) {
    if (control->parent_ == this) control->parentStyleChanged(source);
  }
}

void Control::parentStyleChanged(StyleSource source) {
  const bool follows = source == StyleSource::Font ? parentFont_ : parentColor_;
  if (follows) styleChanged(source);
}

void Control::setCursor(Cursor cursor) { assign(cursor_, cursor, Change::Style); }
void Control::setHint(std::string hint) { assign(hint_, std::move(hint), Change::Style); }
void Control::setShowHint(bool showHint) { assign(showHint_, showHint, Change::Style); }
void Control::setTabStop(bool tabStop) { assign(tabStop_, tabStop, Change::Style); }

void Control::setFocus() { owner_.focus(*this); }
bool Control::focused() const { return owner_.focusedControl() == this; }

ObserverId Control::observe(Observer observer) { return observers_.add(std::move(observer)); }
void Control::unobserve(ObserverId id) { observers_.remove(id); }

void Control::notify(Change change) const { observers_.tell(*this, change); }

Application& Control::application() const { return owner_.application(); }

void Control::dispatchHandler(const std::function<void()>& handler) const {
  // Calling an empty std::function throws, and dispatch would show that as an error box, so an
  // unset handler is skipped.
  if (handler) application().dispatch(handler);
}

}  // namespace qav94::kit
