#include "desktop/save_dialog.hpp"

#include "desktop/qt_text.hpp"
#include "desktop/windows_path.hpp"
#include "text/path_text.hpp"

#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace qav94::desktop {

QStringList nameFiltersOf(std::string_view oldFilter) {
  const QStringList parts = toQString(oldFilter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QString description = QString(parts[i]).remove(shownPatterns).trimmed();
    filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters;
}

std::optional<std::string> askSaveFileName(const kit::SaveFileRequest& request, QWidget* parent,
                                           const FileDialogWatcher& watcher,
                                           const std::function<void(const QString&)>& refuse) {
  // Deleted once the event loop runs again, not on the way out: its file system model may wait
  // tens of milliseconds for the thread that reads the folder, and the work the answer starts (a
  // save) need not wait for that.
  const auto deleteLater = [](QFileDialog* shown) { shown->deleteLater(); };
  const std::unique_ptr<QFileDialog, decltype(deleteLater)> owned(new QFileDialog(parent, toQString(request.title)),
                                                                  deleteLater);
  QFileDialog& dialog = *owned;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog adds the default extension before it asks about overwriting, so "dados"
  // over an existing dados.TXT is asked about; a native dialog asks about "dados" only.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // The default extension is added before the overwrite question, as the old dialog did.
  dialog.setDefaultSuffix(toQString(request.defaultExtension));
  const QStringList filters = nameFiltersOf(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.initialDirectory.empty()) {
    dialog.setDirectory(QString::fromStdString(text::hostPath(request.initialDirectory).string()));
  }
  // A pattern such as "*.TXT" is what the filter shows already; only a real name is filled in.
  if (request.fileName.find_first_of("*?") == std::string::npos && !request.fileName.empty()) {
    dialog.selectFile(toQString(request.fileName));
  }
  for (;;) {
    if (watcher) QTimer::singleShot(0, &dialog, [&dialog, &watcher] { watcher(dialog); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (std::optional<std::string> path = windowsPathText(chosen)) return path;
    refuse(chosen);
  }
}

}  // namespace qav94::desktop
