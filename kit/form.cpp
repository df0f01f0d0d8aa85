/*
 * Keeps a form's window state, its registered controls and the keyboard rules that act on them.
 * Property setters go through assign, which tells the observers only of real changes; showing and
 * hiding also drive the platform window and the application's activation. The Tab order is worked
 * out from the controls' places when asked for, unless a list was set. Enter, Esc and F1 each look
 * for a button and click it only when it can be reached. Controls are held as plain pointers, and
 * removeControl takes one out of the lists that hold it.
 */
#include "kit/form.hpp"

#include <algorithm>

#include "kit/application.hpp"
#include "kit/bit_btn.hpp"
#include "kit/button.hpp"
#include "kit/error.hpp"
#include "kit/speed_button.hpp"
#include "text/encoding.hpp"

namespace qav94::kit {

FrameSize frameSize(BorderStyle style) {
  if (style == BorderStyle::None) return {0, 0, 0, 0};
  // A 4-pixel frame left, right and bottom; the 20-pixel caption bar on top.
  return {4, 20, 4, 4};
}

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() { app_.forget(*this); }

void Form::setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }

int Form::clientWidth() const {
  const FrameSize frame = frameSize(borderStyle_);
  return width() - frame.left - frame.right;
}

int Form::clientHeight() const {
  const FrameSize frame = frameSize(borderStyle_);
  return height() - frame.top - frame.bottom;
}

// With any framed style a client area of 200 by 100 needs an outer size of 208 by 124: 4 + 4
// across, 20 + 4 down.
void Form::setClientSize(int clientWidth, int clientHeight) {
  const FrameSize frame = frameSize(borderStyle_);
  setBounds(left(), top(), clientWidth + frame.left + frame.right, clientHeight + frame.top + frame.bottom);
}

void Form::setBorderStyle(BorderStyle style) { assign(borderStyle_, style, Change::Style); }
void Form::setBorderIcons(BorderIcons icons) { assign(borderIcons_, icons, Change::Style); }
void Form::setWindowState(WindowState state) { assign(windowState_, state, Change::Style); }

void Form::setColor(Color color) {
  if (!assign(color_, color, Change::Style)) return;
  // Only controls placed directly on the form are told here; one inside a panel follows its panel
  // instead.
  for (Control* control : controls_) {
    if (control->parent() == nullptr) control->parentStyleChanged(Control::StyleSource::Color);
  }
}

void Form::setFont(Font font) {
  if (!assign(font_, std::move(font), Change::Style)) return;
  for (Control* control : controls_) {
    if (control->parent() == nullptr) control->parentStyleChanged(Control::StyleSource::Font);
  }
}

void Form::setCursor(Cursor cursor) { assign(cursor_, cursor, Change::Style); }

bool Form::active() const { return app_.activeForm() == this; }

Control* Form::findControl(const std::string& name) const {
  // Names are not checked for duplicates; the control created first is the one found.
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&name](const Control* control) { return control->name() == name; });
  return found == controls_.end() ? nullptr : *found;
}

void Form::setModalResult(ModalResult result) {
  // Stored before Close runs, which would otherwise find None and turn it into Cancel.
  modalResult_ = result;
  if (result != ModalResult::None && modal_) Close();
}

void Form::makeVisible() {
  visible_ = true;
  notify(Change::Visibility);
}

void Form::Show() {
  if (visible_) {
    app_.platform().raiseForm(*this);
  } else {
    makeVisible();
    app_.platform().showForm(*this);
  }
  app_.activate(*this);
}

ModalResult Form::ShowModal() {
  if (visible_) {
    throw Error(text::ansi("Uma janela visível não pode ser mostrada de forma modal (") + name_ + ")");
  }
  // A result left from an earlier showing would otherwise be returned when this one ends without
  // setting its own.
  modalResult_ = ModalResult::None;
  // Read before this form is activated, while the application still names the form that was active
  // until now.
  modalOpener_ = app_.activeForm();
  // Must be set before the loop starts: setModalResult closes the form only while modal_ is true.
  modal_ = true;
  makeVisible();
  try {
    app_.activate(*this);
    app_.platform().runModal(*this);
  } catch (...) {
    Close();
    modal_ = false;
    throw;
  }
  // The loop may end without the form closing (the program was told to end).
  Close();
  // Cleared only after Close, which needs it to turn a missing result into Cancel.
  modal_ = false;
  modalOpener_ = nullptr;
  return modalResult_;
}

// A second call returns at once, so ShowModal can call it after a handler has already closed the
// form. visible_ is cleared before the observers are told, so an observer that calls Close again
// does nothing either.
void Form::Close() {
  if (!visible_) return;
  if (modal_ && modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
  visible_ = false;
  notify(Change::Visibility);
  app_.platform().hideForm(*this);
  app_.formHidden(*this);
}

void Form::BringToFront() {
  if (!visible_) {
    makeVisible();
    app_.platform().showForm(*this);
  }
  app_.platform().raiseForm(*this);
  app_.activate(*this);
}

namespace {

// The kind test must come before the cast, since only these two kinds are treated as a Button.
// Speed buttons are handled apart in clickButton.
Button* reachableButton(Control* control) {
  if (control == nullptr) return nullptr;
  if (control->kind() != ControlKind::Button && control->kind() != ControlKind::BitBtn) return nullptr;
  auto* button = static_cast<Button*>(control);
  return button->reachable() ? button : nullptr;
}

// Clicks a push or speed button; false when control is neither or cannot be reached.
bool clickButton(Control* control) {
  if (Button* button = reachableButton(control)) {
    button->click();
    return true;
  }
  if (control != nullptr && control->kind() == ControlKind::SpeedButton && control->reachable()) {
    static_cast<SpeedButton*>(control)->click();
    return true;
  }
  return false;
}

// Kinds not listed, such as labels and panels, stay out of the computed Tab order. A list given to
// setFocusOrder is not filtered by this.
bool takesKeyboard(ControlKind kind) {
  switch (kind) {
    case ControlKind::ListBox:
    case ControlKind::Edit:
    case ControlKind::MaskEdit:
    case ControlKind::Button:
    case ControlKind::BitBtn:
    case ControlKind::SpeedButton:
    case ControlKind::Memo:
    case ControlKind::RadioGroup:
    case ControlKind::StringGrid:
    case ControlKind::Chart:  // its menu: the picture for a report
      return true;
    default:
      return false;
  }
}

struct PlaceOnForm {
  Control* control;
  int top, left, bottom;
};

// A control's place in the form's client area.
PlaceOnForm placeOnForm(Control& control) {
  int top = 0;
  int left = 0;
  // Each position counts from the parent's client area, so the offsets are added up the parent
  // chain: an edit at top 10 in a panel at top 50 has its place at 60.
  for (const Control* at = &control; at != nullptr; at = at->parent()) {
    top += at->top();
    left += at->left();
  }
  return {&control, top, left, top + control.height()};
}

// The "OK", "CANCELA" and "AJUDA" of a dialog close its work: they come after the rest.
bool closesTheDialog(const Control& control) {
  return control.kind() == ControlKind::BitBtn && static_cast<const BitBtn&>(control).bitKind() != BitBtnKind::Custom;
}

// Reading order: controls whose heights overlap make one row (a list and the buttons beside
// it), rows go top to bottom and each row left to right.
void appendInReadingOrder(std::vector<PlaceOnForm> places, std::vector<Control*>& order) {
  std::stable_sort(places.begin(), places.end(), [](const PlaceOnForm& a, const PlaceOnForm& b) {
    return std::pair(a.top, a.left) < std::pair(b.top, b.left);
  });
  for (auto row = places.begin(); row != places.end();) {
    auto end = row;
    // The row's bottom grows with each control taken in. A list from 10 to 110 draws 25-pixel
    // buttons at 20 and 60 into its row, while a control at 110 starts the next row, because the
    // comparison is strict.
    for (int bottom = row->bottom; end != places.end() && end->top < bottom; ++end) {
      bottom = std::max(bottom, end->bottom);
    }
    // Within a row only left counts: a button 5 pixels higher than the list on its left still
    // comes after it.
    std::stable_sort(row, end, [](const PlaceOnForm& a, const PlaceOnForm& b) { return a.left < b.left; });
    for (; row != end; ++row) order.push_back(row->control);
  }
}

}  // namespace

std::vector<Control*> Form::focusOrder() const {
  // A set list is returned as it stands, without testing kind or tabStop. Setting an empty list,
  // or removing the last control in it, brings back the computed order.
  if (!focusOrder_.empty()) return focusOrder_;
  std::vector<PlaceOnForm> work;
  std::vector<PlaceOnForm> closing;
  for (Control* control : controls_) {
    // Only kind and tabStop decide here; a hidden or disabled control keeps its place in the
    // order.
    if (!takesKeyboard(control->kind()) || !control->tabStop()) continue;
    (closesTheDialog(*control) ? closing : work).push_back(placeOnForm(*control));
  }
  std::vector<Control*> order;
  appendInReadingOrder(std::move(work), order);
  appendInReadingOrder(std::move(closing), order);
  return order;
}

void Form::setFocusOrder(std::vector<Control*> order) { focusOrder_ = std::move(order); }

void Form::pressEnter() {
  // A focused push button takes the Enter key itself, as on the old desktop.
  if (clickButton(focused_)) return;
  // Pairs are tried in the order they were set. One whose button cannot be reached is passed over,
  // and the search goes on to the default button.
  for (const auto& [control, button] : enterButtons_) {
    if (control == focused_ && clickButton(button)) return;
  }
  for (Control* control : controls_) {
    Button* button = reachableButton(control);
    if (button != nullptr && button->isDefault()) {
      button->click();
      return;
    }
  }
}

void Form::pressEscape() {
  for (Control* control : controls_) {
    const bool button = control->kind() == ControlKind::Button || control->kind() == ControlKind::BitBtn;
    if (button && static_cast<Button*>(control)->isCancel()) {
      // The first cancel button settles the key even when it cannot be reached: nothing is clicked
      // then, and the form is not closed by its close box either.
      clickButton(control);
      return;
    }
  }
  if (borderIcons_.systemMenu && borderStyle_ != BorderStyle::None) closeByCloseBox();
}

void Form::pressHelp() {
  if (helpButton_ != nullptr) {
    // As with Esc, a set help button ends the search even when it cannot be reached.
    clickButton(helpButton_);
    return;
  }
  for (Control* control : controls_) {
    if (control->kind() == ControlKind::BitBtn && static_cast<BitBtn*>(control)->bitKind() == BitBtnKind::Help) {
      clickButton(control);
      return;
    }
  }
  if (!app_.mainHelpContext().empty()) app_.helpJump(app_.mainHelpContext());
}

void Form::setEnterButton(const Control& control, Button& button) { enterButtons_.emplace_back(&control, &button); }

void Form::setHelpButton(Control& button) { helpButton_ = &button; }

void Form::closeByCloseBox() { Close(); }

void Form::userDrop(Control& source, int x, int y) {
  // source is captured by reference, so it must stay alive until the dispatched call has run.
  app_.dispatch([this, &source, x, y] {
    if (FormDragOver(source, x, y)) FormDragDrop(source, x, y);
  });
}

void Form::userMove(int left, int top) { setBounds(left, top, width(), height()); }

ObserverId Form::observe(Observer observer) { return observers_.add(std::move(observer)); }
void Form::unobserve(ObserverId id) { observers_.remove(id); }

void Form::addControl(Control& control) { controls_.push_back(&control); }

void Form::removeControl(Control& control) {
  std::erase(controls_, &control);
  std::erase(focusOrder_, &control);
  // The control may be on either side of a pair, as the sender of Enter or as the button, so both
  // are compared.
  std::erase_if(enterButtons_, [&control](const auto& entry) {
    return entry.first == &control || static_cast<const Control*>(entry.second) == &control;
  });
  if (helpButton_ == &control) helpButton_ = nullptr;
  // Cleared directly rather than through assign, so observers get no Selection change for a
  // control that is being removed.
  if (focused_ == &control) focused_ = nullptr;
}

void Form::focus(Control& control) { assign(focused_, &control, Change::Selection); }

void Form::notify(Change change) { observers_.tell(*this, change); }

}  // namespace qav94::kit
