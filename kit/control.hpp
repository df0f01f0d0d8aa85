#pragma once
// The base of every control: identity, placement, look, and the change observers a view uses.
// A control is a member of its form and registers itself there; creation order is z-order and
// tab order. A view keeps no state the program reads: every user action comes back through a
// user* call or click(), which updates the control and runs the handler through the dispatcher.

#include <functional>
#include <string>

#include "kit/bounded.hpp"
#include "kit/color.hpp"
#include "kit/observers.hpp"

namespace qav94::kit {

class Form;
class Application;

enum class ControlKind {
  ListBox,
  Edit,
  MaskEdit,
  Label,
  Button,
  BitBtn,
  SpeedButton,
  Gauge,
  Panel,
  Memo,
  Image,
  Bevel,
  RadioGroup,
  StringGrid,
  Chart
};

enum class Change {
  Geometry,
  Visibility,
  Enabled,
  Style,  // font, color, cursor, hint and the other looks of a kind
  Text,   // caption, text, lines
  Items,
  Selection,  // highlight, item index, current cell, selection rectangle, scroll position
  Cells,      // grid cells, counts, widths, fixed counts
  Progress,
  Checked
};

class Control : public Bounded {
 public:
  using Observer = std::function<void(const Control&, Change)>;

  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  Control(Control&&) = delete;
  Control& operator=(Control&&) = delete;
  virtual ~Control();

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Form& owner() const { return owner_; }
  // A panel, or nullptr for the form's client area.
  Control* parent() const { return parent_; }
  // Position in the form's creation order.
  int tabOrder() const { return tabOrder_; }

  // Geometry (left, top, width, height, setBounds) is relative to the parent's client area.
  Align align() const { return align_; }
  void setAlign(Align align);

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Visible itself and every parent panel visible: what a user can reach (the form aside).
  bool showing() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled itself and every parent panel enabled.
  bool reachable() const;

  // Until setFont is called a control uses its parent's font (the form's for top-level ones).
  const Font& font() const;
  void setFont(Font font);
  bool parentFont() const { return parentFont_; }

  // Labels, images and bevels take their parent's colour until setColor is called.
  Color color() const;
  void setColor(Color color);

  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor cursor);

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  bool showHint() const { return showHint_; }
  void setShowHint(bool showHint);

  // Whether the keyboard reaches the control: off, neither Tab nor a click gives it the focus.
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool tabStop);

  // Gives this control the keyboard focus of its form (Form::focusedControl()).
  void setFocus();
  bool focused() const;

  ObserverId observe(Observer observer);
  void unobserve(ObserverId id);

 protected:
  Control(Form& owner, std::string name, Control* parent, ControlKind kind);

  void notify(Change change) const;
  Application& application() const;
  // Runs a handler, when set, through the application's dispatcher (a user action).
  void dispatchHandler(const std::function<void()>& handler) const;

  // Stores a new value and notifies once; an equal value changes and notifies nothing.
  template <class T, class U>
  bool assign(T& field, U&& value, Change change) {
    if (field == value) return false;
    field = std::forward<U>(value);
    notify(change);
    return true;
  }

 private:
  friend class Form;
  void boundsChanged() override { notify(Change::Geometry); }
  enum class StyleSource { Font, Color };
  // This control's effective font or colour changed: tell its observers and its followers.
  void styleChanged(StyleSource source);
  // The parent's (or the form's) font or colour changed.
  void parentStyleChanged(StyleSource source);

  Form& owner_;
  std::string name_;
  Control* parent_;
  ControlKind kind_;
  int tabOrder_;
  Align align_ = Align::None;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = true;
  bool parentFont_ = true;
  Font font_;
  bool parentColor_;
  Color color_;
  Cursor cursor_ = Cursor::Default;
  std::string hint_;
  bool showHint_ = false;
  mutable ObserverList<Control, Change> observers_;
};

}  // namespace qav94::kit
