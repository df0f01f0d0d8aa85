#pragma once
// The program's message boxes: the given caption, one OK button, an icon by kind (none for
// plain ones).

#include "kit/platform.hpp"

#include <QMessageBox>

#include <functional>

namespace qav94::desktop {

// Told about each box once it is on screen; the box is then closed with OK. Tests answer
// boxes this way; the program leaves it empty and the user answers.
using MessageBoxWatcher = std::function<void(const QMessageBox&)>;

QMessageBox::Icon iconFor(kit::MessageKind kind);

// Shows the box modally over parent (may be null) and returns when it is closed.
void runMessageBox(kit::MessageKind kind, const QString& caption, const QString& text, QWidget* parent,
                   const MessageBoxWatcher& watcher);

}  // namespace qav94::desktop
