#include "desktop/message_box.hpp"

#include <QAbstractButton>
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
