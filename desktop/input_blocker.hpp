#pragma once
// User input the program's windows must not take. Windows behind a modal form take no mouse or
// key input, but keep their look (the old desktop did not grey a disabled window's contents,
// as QWidget's setEnabled would); counted, so nested modal forms can block the same window
// twice. Input that reached the program while a handler ran is dropped when the handler ends,
// not replayed onto what the handler enabled again (a second print from a click on the greyed
// button). The second click of a double click on a button is a click of neither the button
// nor of a window that button opened under the pointer.

#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qav94::desktop {

class InputBlocker : public QObject {
 public:
  InputBlocker();
  ~InputBlocker() override;
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

  void block(QWidget& window);
  void unblock(QWidget& window);
  // Drops every block of the window, whichever loops made them.
  void unblockAll(QWidget& window);
  bool blocked(const QWidget& window) const;

  // A handler the user's input started has ended.
  void handlerEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the window system's input is stamped with a clock that runs in milliseconds, so
  // that a handler's span can be laid on it (not so for the offscreen platform's tests).
  bool inputTimeIsReal() const;
  bool dropped(QWidget& widget, const QEvent& event);

  std::vector<QPointer<QWidget>> blocked_;  // one entry per block
  // The window system's time of the last input, and the time since it came: together, the
  // window system's time now (a handler's modal loop takes input, so its start would not do).
  unsigned long lastInputTime_ = 0;
  QElapsedTimer sinceLastInput_;
  // Window-system input stamped at or before this time came while a handler ran.
  unsigned long busyUntil_ = 0;
  bool busyUntilSet_ = false;
  // The button last released: a press soon after it in another window, or a double click on
  // it, is its double click's second half.
  QPointer<QWidget> releasedButton_;
  unsigned long releasedAt_ = 0;
  // The release that belongs to a dropped press.
  QPointer<QWidget> releaseToDrop_;
};

}  // namespace qav94::desktop
