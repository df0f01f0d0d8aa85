#pragma once
// The base of every program form (class TFNIVEL : public kit::Form). Controls are members of
// the derived class and register themselves here in creation order.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/bounded.hpp"
#include "kit/color.hpp"
#include "kit/control.hpp"
#include "kit/observers.hpp"

namespace qav94::kit {

class Application;
class Button;

enum class BorderStyle { Sizeable, Dialog, Single, None };
enum class WindowState { Normal, Maximized };
enum class ModalResult { None, Ok, Cancel };

struct BorderIcons {
  bool systemMenu = true, minimize = true, maximize = true;
  friend bool operator==(const BorderIcons&, const BorderIcons&) = default;
};

// What the window frame of a border style takes from the outer size, in pixels.
struct FrameSize {
  int left, top, right, bottom;
};
FrameSize frameSize(BorderStyle style);

class Form : public Bounded {
 public:
  // Form observers are told Geometry, Visibility, Style (color, font, cursor, border, state),
  // Text (caption) and Selection (focus).
  using Observer = std::function<void(const Form&, Change)>;

  Form(Application& app, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  Form(Form&&) = delete;
  Form& operator=(Form&&) = delete;
  virtual ~Form();

  // Handlers; each runs through the application's dispatcher.
  virtual void FormCreate() {}
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  // Drag and drop of an automatic-drag panel onto the form (client coordinates): the drop is
  // made only when FormDragOver accepts it.
  virtual bool FormDragOver(const Control& /*source*/, int /*x*/, int /*y*/) { return false; }
  virtual void FormDragDrop(Control& /*source*/, int /*x*/, int /*y*/) {}

  Application& application() const { return app_; }
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  // Geometry (left, top, width, height, setBounds) is the outer window's; the placement formulas
  // use it. The outer size minus the frame of the border style.
  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int clientWidth, int clientHeight);

  BorderStyle borderStyle() const { return borderStyle_; }
  // Keeps the outer size; the client size follows.
  void setBorderStyle(BorderStyle style);
  const BorderIcons& borderIcons() const { return borderIcons_; }
  void setBorderIcons(BorderIcons icons);
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState state);

  Color color() const { return color_; }
  void setColor(Color color);
  const Font& font() const { return font_; }
  void setFont(Font font);
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor cursor);

  bool visible() const { return visible_; }
  bool modal() const { return modal_; }
  bool active() const;

  const std::vector<Control*>& controls() const { return controls_; }
  // The control named name, or nullptr.
  Control* findControl(const std::string& name) const;
  Control* focusedControl() const { return focused_; }
  // The controls Tab visits, in its order: those the form lists with setFocusOrder, else every
  // control of a kind that takes the keyboard and is a tab stop, in reading order of their
  // places on the form (rows of controls side by side top to bottom, each left to right), the
  // OK, cancel and help bitmap buttons after the others.
  std::vector<Control*> focusOrder() const;
  void setFocusOrder(std::vector<Control*> order);

  ModalResult modalResult() const { return modalResult_; }
  // A result other than None closes a modal form.
  void setModalResult(ModalResult result);

  // Visible and active (raised when already visible).
  void Show();
  // Visible, active, and a nested loop until the form is closed; refused for a visible form.
  ModalResult ShowModal();
  // Hides the form; the form that was active before it becomes active again. Ends a modal
  // loop. Nothing happens when the form is hidden already.
  void Close();
  // Visible, raised and active.
  void BringToFront();

  // What the desktop does on the keys: Enter clicks the focused button, else the button the
  // focused control sends Enter to, else the default button; Esc clicks the cancel button, and
  // on a form without one closes it as its close box does; F1 clicks the form's help button
  // (the one set, else its help-kind bitmap button), and on a form without one opens the
  // application's main help topic. Only reachable buttons are clicked.
  void pressEnter();
  void pressEscape();
  void pressHelp();
  // Enter in control clicks button rather than the default button.
  void setEnterButton(const Control& control, Button& button);
  // The button (push or speed button) whose click opens this form's help topic, where it is
  // not a help-kind bitmap button.
  void setHelpButton(Control& button);
  // The window's close box or system menu: hides the form like Close, runs no button handler.
  void closeByCloseBox();
  // The user dropped a dragged control at client point (x, y).
  void userDrop(Control& source, int x, int y);
  // The user (or the window system) moved the window to (left, top), its outer top left in
  // screen coordinates: Left and Top follow, as the old form's did, so that a form placing itself
  // again puts the window back. No handler runs.
  void userMove(int left, int top);

  ObserverId observe(Observer observer);
  void unobserve(ObserverId id);

 private:
  friend class Control;
  friend class Application;

  void addControl(Control& control);
  void removeControl(Control& control);
  void focus(Control& control);
  void notify(Change change);
  void boundsChanged() override { notify(Change::Geometry); }
  void makeVisible();
  Form* modalOpener() const { return modalOpener_; }

  template <class T, class U>
  bool assign(T& field, U&& value, Change change) {
    if (field == value) return false;
    field = std::forward<U>(value);
    notify(change);
    return true;
  }

  Application& app_;
  std::string name_;
  std::string caption_;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  BorderIcons borderIcons_;
  WindowState windowState_ = WindowState::Normal;
  Color color_ = Color::buttonFace;
  Font font_;
  Cursor cursor_ = Cursor::Default;
  bool visible_ = false;
  bool modal_ = false;
  Form* modalOpener_ = nullptr;
  ModalResult modalResult_ = ModalResult::None;
  std::vector<Control*> controls_;
  std::vector<Control*> focusOrder_;
  std::vector<std::pair<const Control*, Button*>> enterButtons_;
  Control* helpButton_ = nullptr;
  Control* focused_ = nullptr;
  ObserverList<Form, Change> observers_;
};

}  // namespace qav94::kit
