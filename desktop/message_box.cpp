#include "desktop/message_box.hpp"

#include <QTimer>

namespace qav94::desktop {

QMessageBox::Icon iconFor(kit::MessageKind kind) {
  switch (kind) {
    case kit::MessageKind::Information:
      return QMessageBox::Information;
    case kit::MessageKind::Warning:
      return QMessageBox::Warning;
    case kit::MessageKind::Error:
      return QMessageBox::Critical;
    case kit::MessageKind::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

void runMessageBox(kit::MessageKind kind, const QString& caption, const QString& text, QWidget* parent,
                   const MessageBoxWatcher& watcher) {
  QMessageBox box(iconFor(kind), caption, text, QMessageBox::Ok, parent);
  // Message texts are data ("<>" in a criterion, say), never markup.
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  if (watcher) {
    QTimer::singleShot(0, &box, [&box, &watcher] {
      watcher(box);
      box.accept();
    });
  }
  box.exec();
}

}  // namespace qav94::desktop
