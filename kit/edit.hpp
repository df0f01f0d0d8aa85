#pragma once
// A one-line text box. onChange runs only when the text really changes, whether the program or
// the user changed it.

#include <functional>
#include <string>

#include "kit/control.hpp"

namespace qav94::kit {

class Edit : public Control {
 public:
  Edit(Form& owner, std::string name, Control* parent = nullptr);

  const std::string& text() const { return text_; }
  // A program change: no length limit, the typing position back at the start, onChange runs at
  // once (inside the running handler).
  void setText(std::string text);
  void clear() { setText(std::string()); }

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  // 0 = no limit; limits only what the user types.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int maxLength);

  // The selected span of the text (the whole text after selectAll).
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void selectAll();

  std::function<void()> onChange;
  std::function<void()> onDblClick;

  // The user replaced the text (ignored when read-only; cut to maxLength).
  virtual void userSetText(std::string text);
  // The user typed one character at the end of the text.
  virtual void userType(char key);
  // The user erased the last character.
  virtual void userBackspace();
  void userDoubleClick() { dispatchHandler(onDblClick); }

 protected:
  Edit(Form& owner, std::string name, Control* parent, ControlKind kind, std::string initialText);
  // What the control makes of a text before storing it.
  virtual std::string normalized(std::string text) const { return text; }
  // Sets the selected span (length 0: the typing position); told as a Selection change.
  void select(int start, int length);

 private:
  bool store(std::string text);

  std::string text_;
  bool readOnly_ = false;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace qav94::kit
