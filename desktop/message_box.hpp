#pragma once
// The program's message boxes: the given caption, one OK button, an icon by kind (none for
// plain ones); a question has "Sim" and "Não" instead.

#include <functional>

#include <QMessageBox>

#include "kit/platform.hpp"

namespace qav94::desktop {

// Told about each box once it is on screen; a box it leaves open is then closed as by Esc (OK,
// or "Não" for a question). Tests answer boxes this way; the program leaves it empty and the
// user answers.
using MessageBoxWatcher = std::function<void(QMessageBox&)>;

QMessageBox::Icon iconFor(kit::MessageKind kind);

// Shows the box modally over parent (may be null) and returns when it is closed; true when a
// question was answered "Sim".
bool runMessageBox(kit::MessageKind kind, const QString& caption, const QString& text, QWidget* parent,
                   const MessageBoxWatcher& watcher);

}  // namespace qav94::desktop
