#pragma once
// The file-save dialog of the program.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include "kit/platform.hpp"

namespace qav94::desktop {

// Told about each dialog once it is on screen, to answer it (tests); empty for the user.
using FileDialogWatcher = std::function<void(QFileDialog&)>;

// The old filter form "Text files (*.txt)|*.TXT|All|*.*" as Qt name filters, one per pair:
// the description with the pair's patterns in parentheses (replacing any it showed itself).
QStringList nameFiltersOf(std::string_view oldFilter);

// The extension a name filter's patterns give a name, "xlsx" for "Pasta (*.xlsx)": its first
// pattern's when that is "*." and a plain extension; none otherwise ("*.*", "dados*").
std::optional<QString> extensionOfFilter(const QString& nameFilter);

// Runs the dialog; the chosen name as program path text and the filter chosen, or none when
// cancelled. A name without extension gets the chosen filter's (the request's default extension
// for a filter of no one extension). A name the program could not hold is given to refuse (which
// tells the user) and the dialog asked again. The dialog, hidden once answered, is deleted when
// the event loop runs again; `answered` points to it until then, for whoever wants it gone sooner.
std::optional<kit::SaveFileChoice> askSaveFileName(const kit::SaveFileRequest& request, QWidget* parent,
                                                   const FileDialogWatcher& watcher,
                                                   const std::function<void(const QString&)>& refuse,
                                                   QPointer<QFileDialog>& answered);

}  // namespace qav94::desktop
