#pragma once
// The file-save dialog of the program.

#include "kit/platform.hpp"

#include <QFileDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qav94::desktop {

// Told about each dialog once it is on screen, to answer it (tests); empty for the user.
using FileDialogWatcher = std::function<void(QFileDialog&)>;

// The old filter form "Text files (*.txt)|*.TXT|All|*.*" as Qt name filters, one per pair:
// the description with the pair's patterns in parentheses (replacing any it showed itself).
QStringList nameFiltersOf(std::string_view oldFilter);

// Runs the dialog; the chosen name as program path text, or none when cancelled. A name the
// program could not hold is given to refuse (which tells the user) and the dialog asked again.
std::optional<std::string> askSaveFileName(const kit::SaveFileRequest& request, QWidget* parent,
                                           const FileDialogWatcher& watcher,
                                           const std::function<void(const QString&)>& refuse);

}  // namespace qav94::desktop
