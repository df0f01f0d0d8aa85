#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "desktop/control_view.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/mask_edit.hpp"

namespace qav94::desktop {
namespace {

// The widget only shows the field and moves the typing position: every key, paste and menu
// action that would change the text goes to the kit, which decides what a position takes.
class MaskEditWidget : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<bool(QKeyEvent&)> onKey;  // true: the kit took the key
  std::function<void(const QString&)> onPaste;
  std::function<void()> onCut;
  std::function<void()> onDelete;
  std::function<void()> onDoubleClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (onKey && onKey(*event)) {
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    // A composed text arrives as typed keys, one by one.
    for (const QChar character : event->commitString()) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
      if (onKey) onKey(key);
    }
    event->accept();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) {
      // The X11 selection paste.
      if (onPaste) onPaste(QApplication::clipboard()->text(QClipboard::Selection));
      event->accept();
      return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // A click in the blanks after the last digit goes on typing right after it, not past the
    // blanks where the field is full.
    if (event->button() == Qt::LeftButton && !hasSelectedText()) {
      const int end = lastDigitEnd();
      if (cursorPosition() > end) setCursorPosition(end);
    }
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    // Qt's own menu, with the actions that change the text sent to the kit instead.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
      const QString name = action->objectName();
      const std::function<void()>* route = name == QLatin1String("edit-cut")      ? &onCut
                                           : name == QLatin1String("edit-delete") ? &onDelete
                                                                                  : nullptr;
      if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo")) {
        action->setEnabled(false);
      } else if (name == QLatin1String("edit-paste")) {
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] {
          if (onPaste) onPaste(QApplication::clipboard()->text());
        });
      } else if (route != nullptr) {
        action->disconnect();
        connect(action, &QAction::triggered, this, [route] {
          if (*route) (*route)();
        });
      }
    }
    menu->popup(event->globalPos());
  }

 private:
  // The position after the last digit; 0 when there is none.
  int lastDigitEnd() const {
    const QString shown = text();
    auto end = static_cast<int>(shown.size());
    while (end > 0 && !shown.at(end - 1).isDigit()) --end;
    return end;
  }
};

class MaskEditView : public ControlView {
 public:
  MaskEditView(kit::MaskEdit& edit, QWidget& parent, ViewHost& host)
      : ControlView(edit, *new MaskEditWidget(&parent), host),
        edit_(edit),
        widget_(static_cast<MaskEditWidget&>(widget())) {
    widget_.setMaxLength(kit::MaskEdit::positions);
    widget_.setAcceptDrops(false);
    widget_.setDragEnabled(false);
    widget_.onKey = [this](QKeyEvent& event) { return key(event); };
    widget_.onPaste = [this](const QString& text) {
      userAction([this, text = toAnsi(text)] { edit_.userPaste(text); });
    };
    widget_.onCut = [this] { cut(); };
    widget_.onDelete = [this] { userAction([this] { edit_.userDelete(); }); };
    widget_.onDoubleClick = [this] { userAction([this] { edit_.userDoubleClick(); }); };
    connect(&widget_, &QLineEdit::selectionChanged, this, [this] { reportPosition(); });
    connect(&widget_, &QLineEdit::cursorPositionChanged, this, [this] { reportPosition(); });
    // Nothing should reach the text past the kit; should anything still do, the field wins.
    connect(&widget_, &QLineEdit::textEdited, this, [this] { showText(); });
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }

  void apply(kit::Change change) override {
    switch (change) {
      case kit::Change::Style:
        widget_.setReadOnly(edit_.readOnly());
        break;
      case kit::Change::Text:
        showText();
        break;
      case kit::Change::Selection:
        showPosition();
        break;
      default:
        break;
    }
  }

 private:
  bool key(QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
      userAction([this, text = toAnsi(QApplication::clipboard()->text())] { edit_.userPaste(text); });
    } else if (event.matches(QKeySequence::Cut)) {
      cut();
    } else if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
               event.matches(QKeySequence::DeleteStartOfWord) || event.matches(QKeySequence::DeleteEndOfWord) ||
               event.matches(QKeySequence::DeleteEndOfLine) || event.matches(QKeySequence::DeleteCompleteLine)) {
      // Nothing else changes the text: the field has no undo, and words are no unit in it.
    } else if (event.key() == Qt::Key_Backspace) {
      userAction([this] { edit_.userBackspace(); });
    } else if (event.key() == Qt::Key_Delete) {
      userAction([this] { edit_.userDelete(); });
    } else if (const QString typed = event.text();
               !typed.isEmpty() && typed.front().isPrint() &&
               !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      // Any other printable key is taken too and refused by the kit, so Qt never inserts it.
      for (const QChar character : typed) {
        if (character.unicode() >= 0x80) continue;
        userAction([this, key = static_cast<char>(character.unicode())] { edit_.userType(key); });
      }
    } else {
      return false;  // moving, selecting, copying, Enter and the rest: Qt's own
    }
    return true;
  }

  void cut() {
    if (!widget_.hasSelectedText()) return;
    QApplication::clipboard()->setText(widget_.selectedText());
    userAction([this] { edit_.userDelete(); });
  }

  // The typing position or selection the user made in the widget.
  void reportPosition() {
    const int start = widget_.hasSelectedText() ? widget_.selectionStart() : widget_.cursorPosition();
    const int length = widget_.hasSelectedText() ? static_cast<int>(widget_.selectedText().size()) : 0;
    userAction([this, start, length] { edit_.userSelect(start, length); });
  }

  void showText() {
    const QString shown = toQString(edit_.text());
    if (widget_.text() != shown) widget_.setText(shown);
    showPosition();  // setText put the typing position at the end
  }

  void showPosition() {
    const int start = edit_.selStart();
    const int length = edit_.selLength();
    if (length > 0) {
      // A selection made with the keys keeps its direction when it is the same span.
      if (widget_.selectionStart() != start || widget_.selectedText().size() != length) {
        widget_.setSelection(start, length);
      }
    } else if (widget_.hasSelectedText() || widget_.cursorPosition() != start) {
      widget_.setCursorPosition(start);
    }
  }

  kit::MaskEdit& edit_;
  MaskEditWidget& widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeMaskEditView(kit::MaskEdit& edit, QWidget& parent, ViewHost& host) {
  return std::make_unique<MaskEditView>(edit, parent, host);
}

}  // namespace qav94::desktop
