#include "desktop/message_box.hpp"

#include <QAbstractButton>
#include <QGridLayout>
#include <QSpacerItem>
#include <QTimer>

#include "desktop/window_manager_type.hpp"

namespace qav94::desktop {
namespace {

// A box is laid out for its text alone, and the window manager cut the caption of a small one
// to "q...4": the box is made wide enough for the caption in a bold title font beside the title
// bar's icon and buttons (squares about a line high each, with room to spare).
void makeRoomForCaption(QMessageBox& box, const QString& caption) {
  QFont title = box.font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  const int width = metrics.horizontalAdvance(caption) + 8 * metrics.height();
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
                  layout->columnCount());
}

}  // namespace

QMessageBox::Icon iconFor(kit::MessageKind kind) {
  switch (kind) {
    case kit::MessageKind::Information:
      return QMessageBox::Information;
    case kit::MessageKind::Warning:
      return QMessageBox::Warning;
    case kit::MessageKind::Error:
      return QMessageBox::Critical;
    case kit::MessageKind::Question:
      return QMessageBox::Question;
    case kit::MessageKind::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

bool runMessageBox(kit::MessageKind kind, const QString& caption, const QString& text, QWidget* parent,
                   const MessageBoxWatcher& watcher) {
  const bool question = kind == kit::MessageKind::Question;
  QMessageBox box(iconFor(kind), caption, text, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  parent);
  // Message texts are data ("<>" in a criterion, say), never markup.
  box.setTextFormat(Qt::PlainText);
  if (question) {
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
    box.button(QMessageBox::No)->setText(QString::fromUtf8("Não"));
    // Enter, like Esc, answers "Não": the answer that changes nothing.
    box.setDefaultButton(QMessageBox::No);
  }
  box.setEscapeButton(question ? QMessageBox::No : QMessageBox::Ok);
  makeRoomForCaption(box, caption);
  // A close box only, as the dialogs (window_manager_type.hpp).
  if (boxesFollowWindowType()) setToolbarType(box, true);
  if (watcher) {
    QTimer::singleShot(0, &box, [&box, &watcher] {
      watcher(box);
      if (box.isVisible()) box.escapeButton()->click();
    });
  }
  box.exec();
  return question && box.clickedButton() == box.button(QMessageBox::Yes);
}

}  // namespace qav94::desktop
