#include "kit/form.hpp"

#include <algorithm>

#include "kit/application.hpp"
#include "kit/button.hpp"
#include "kit/error.hpp"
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

void Form::setClientSize(int clientWidth, int clientHeight) {
  const FrameSize frame = frameSize(borderStyle_);
  setBounds(left(), top(), clientWidth + frame.left + frame.right, clientHeight + frame.top + frame.bottom);
}

void Form::setBorderStyle(BorderStyle style) { assign(borderStyle_, style, Change::Style); }
void Form::setBorderIcons(BorderIcons icons) { assign(borderIcons_, icons, Change::Style); }
void Form::setWindowState(WindowState state) { assign(windowState_, state, Change::Style); }

void Form::setColor(Color color) {
  if (!assign(color_, color, Change::Style)) return;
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
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&name](const Control* control) { return control->name() == name; });
  return found == controls_.end() ? nullptr : *found;
}

void Form::setModalResult(ModalResult result) {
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
  modalResult_ = ModalResult::None;
  modalOpener_ = app_.activeForm();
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
  modal_ = false;
  modalOpener_ = nullptr;
  return modalResult_;
}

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

Button* reachableButton(Control* control) {
  if (control == nullptr) return nullptr;
  if (control->kind() != ControlKind::Button && control->kind() != ControlKind::BitBtn) return nullptr;
  auto* button = static_cast<Button*>(control);
  return button->reachable() ? button : nullptr;
}

}  // namespace

void Form::pressEnter() {
  // A focused push button takes the Enter key itself, as on the old desktop.
  if (Button* focused = reachableButton(focused_)) {
    focused->click();
    return;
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
    Button* button = reachableButton(control);
    if (button != nullptr && button->isCancel()) {
      button->click();
      return;
    }
  }
}

void Form::closeByCloseBox() { Close(); }

void Form::userDrop(Control& source, int x, int y) {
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
  if (focused_ == &control) focused_ = nullptr;
}

void Form::focus(Control& control) { assign(focused_, &control, Change::Selection); }

void Form::notify(Change change) { observers_.tell(*this, change); }

}  // namespace qav94::kit
