/*
 * Shows a memo in a QPlainTextEdit and brings the widget up to date when the memo reports a
 * change. A text change replaces the whole content, while a style change sets read-only state,
 * wrapping, scroll bars, alignment and tab stops together. Other kinds of change are ignored by
 * apply. The memo and the widget are held by reference, so both must outlive their use here.
 */
#include <QPlainTextEdit>
#include <QTextOption>

#include "desktop/alignment.hpp"
#include "desktop/control_view.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/view_kinds.hpp"
#include "kit/memo.hpp"

namespace qav94::desktop {
namespace {

Qt::ScrollBarPolicy policy(bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; }

class MemoView : public ControlView {
 public:
  // The edit is created before the base is built, and widget_ is then taken from the base's
  // widget(), so both refer to one object.
  MemoView(kit::Memo& memo, QWidget& parent, ViewHost& host)
      : ControlView(memo, *new QPlainTextEdit(&parent), host),
        memo_(memo),
        widget_(static_cast<QPlainTextEdit&>(widget())) {
    widget_.setFrameShape(QFrame::Box);
    widget_.setLineWidth(1);
    // The old text boxes wrote close to their frame.
    widget_.document()->setDocumentMargin(2);
    // Tab goes on to the next control, as in a dialog's text box; it types no tab character.
    widget_.setTabChangesFocus(true);
  }

 protected:
  QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }

  void apply(kit::Change change) override {
    if (change == kit::Change::Text) {
      // Newlines go between lines only: "a" and "b" become "a\nb", and an empty list clears the
      // edit. setPlainText also drops the undo history.
      QStringList lines;
      for (const std::string& line : memo_.lines()) lines << toQString(line);
      widget_.setPlainText(lines.join(QLatin1Char('\n')));
    } else if (change == kit::Change::Style) {
      widget_.setReadOnly(memo_.readOnly());
      widget_.setLineWrapMode(memo_.wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      const kit::ScrollBars bars = memo_.scrollBars();
      widget_.setHorizontalScrollBarPolicy(
          policy(bars == kit::ScrollBars::Horizontal || bars == kit::ScrollBars::Both));
      widget_.setVerticalScrollBarPolicy(policy(bars == kit::ScrollBars::Vertical || bars == kit::ScrollBars::Both));
      // defaultTextOption returns a copy, so the changes take effect only once it is set back
      // below.
      QTextOption option = widget_.document()->defaultTextOption();
      option.setAlignment(horizontalAlignment(memo_.alignment()));
      option.setWrapMode(memo_.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
      // Tab stops every eight average characters, as in the old text boxes.
      option.setTabStopDistance(8.0 * QFontMetricsF(widget_.font()).averageCharWidth());
      widget_.document()->setDefaultTextOption(option);
    }
  }

 private:
  kit::Memo& memo_;
  QPlainTextEdit& widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeMemoView(kit::Memo& memo, QWidget& parent, ViewHost& host) {
  return std::make_unique<MemoView>(memo, parent, host);
}

}  // namespace qav94::desktop
