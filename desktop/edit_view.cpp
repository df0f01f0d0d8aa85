#include <QEvent>
#include <QLineEdit>
#include <QValidator>

#include "desktop/control_view.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/edit.hpp"

namespace qav94::desktop {
namespace {

// The edit's length limit binds what the user types, not a text the program set: a longer
// text may still be shortened, but not lengthened. (Qt asks with the edited text already in
// the widget; the edit itself still holds the text before the edit.)
class TypingLimit : public QValidator {
 public:
  TypingLimit(const kit::Edit& edit, QLineEdit& widget) : QValidator(&widget), edit_(&edit) {}

  void detach() { edit_ = nullptr; }

  State validate(QString& input, int&) const override {
    if (edit_ == nullptr) return Acceptable;
    const qsizetype limit = edit_->maxLength();
    const auto before = static_cast<qsizetype>(edit_->text().size());
    if (limit == 0 || input.size() <= limit || input.size() <= before) return Acceptable;
    return Invalid;
  }

 private:
  const kit::Edit* edit_;
};

class EditView : public ControlView {
 public:
  EditView(kit::Edit& edit, QWidget& parent, ViewHost& host)
      : ControlView(edit, *new QLineEdit(&parent), host),
        edit_(edit),
        widget_(static_cast<QLineEdit&>(widget())),
        limit_(new TypingLimit(edit_, widget_)) {
    widget_.setValidator(limit_);
    widget_.installEventFilter(this);
    connect(&widget_, &QLineEdit::textEdited, this,
            [this](const QString& text) { userAction([this, text = toAnsi(text)] { edit_.userSetText(text); }); });
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void detach() override { limit_->detach(); }

  // Tabbing into a field selects its text and scrolls it to the end: a read-only one, which the
  // user cannot scroll back by typing, shows its start again when the focus leaves.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::FocusOut && widget_.isReadOnly()) {
      widget_.setCursorPosition(0);
    }
    return ControlView::eventFilter(watched, event);
  }

  void apply(kit::Change change) override {
    switch (change) {
      case kit::Change::Style:
        widget_.setReadOnly(edit_.readOnly());
        break;
      case kit::Change::Text: {
        // A text the program set shows from its start, as it did in the old edit box, not
        // scrolled to its end; what the user types is in the widget already.
        const QString shown = toQString(edit_.text());
        if (widget_.text() != shown) {
          widget_.setText(shown);
          widget_.setCursorPosition(0);
        }
        break;
      }
      case kit::Change::Selection:
        // Only a real selection is shown: an empty one must not move the typing position.
        if (edit_.selLength() > 0) {
          widget_.setSelection(edit_.selStart(), edit_.selLength());
        } else {
          widget_.deselect();
        }
        break;
      default:
        break;
    }
  }

 private:
  kit::Edit& edit_;
  QLineEdit& widget_;
  TypingLimit* limit_;
};

}  // namespace

std::unique_ptr<ControlView> makeEditView(kit::Edit& edit, QWidget& parent, ViewHost& host) {
  return std::make_unique<EditView>(edit, parent, host);
}

}  // namespace qav94::desktop
