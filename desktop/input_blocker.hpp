#pragma once
// Windows disabled while a modal form runs: they take no mouse or key input, but they keep
// their look (the old desktop did not grey a disabled window's contents, as QWidget's
// setEnabled would). Counted, so nested modal forms can block the same window twice.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> blocked_;  // one entry per block
};

}  // namespace qav94::desktop
