#include "desktop/save_dialog.hpp"

#include <memory>

#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include "desktop/qt_text.hpp"
#include "desktop/windows_path.hpp"
#include "text/path_text.hpp"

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

std::optional<QString> extensionOfFilter(const QString& nameFilter) {
  static const QRegularExpression firstPattern(QStringLiteral("\\(\\s*\\*\\.([^\\s*?()]+)[\\s)]"));
  const QRegularExpressionMatch match = firstPattern.match(nameFilter);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

namespace {
// Adds the chosen filter's extension to a name without one, before it asks about overwriting, as
// the old dialog added its default extension.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& title, QString defaultExtension)
      : QFileDialog(parent, title), defaultExtension_(std::move(defaultExtension)) {}

  void accept() override {
    setDefaultSuffix(extensionOfFilter(selectedNameFilter()).value_or(defaultExtension_));
    QFileDialog::accept();
  }

 private:
  QString defaultExtension_;
};
}  // namespace

std::optional<kit::SaveFileChoice> askSaveFileName(const kit::SaveFileRequest& request, QWidget* parent,
                                                   const FileDialogWatcher& watcher,
                                                   const std::function<void(const QString&)>& refuse,
                                                   QPointer<QFileDialog>& answered) {
  // Deleted once the event loop runs again, not on the way out: its file system model may wait
  // tens of milliseconds for the thread that reads the folder, and the work the answer starts (a
  // save) need not wait for that.
  const auto deleteLater = [](QFileDialog* shown) { shown->deleteLater(); };
  const std::unique_ptr<QFileDialog, decltype(deleteLater)> owned(
      new SaveFileDialog(parent, toQString(request.title), toQString(request.defaultExtension)), deleteLater);
  QFileDialog& dialog = *owned;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog adds the default extension before it asks about overwriting, so "dados"
  // over an existing dados.TXT is asked about; a native dialog asks about "dados" only.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  const QStringList filters = nameFiltersOf(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(static_cast<qsizetype>(request.chosenFilter), filters.front()));
  }
  // Without a folder of the program's, the current one, as the old dialog opened: Qt's would open
  // where any earlier file dialog was left (the chart's picture, another Qt program's file).
  dialog.setDirectory(request.initialDirectory.empty()
                          ? QDir::currentPath()
                          : QString::fromStdString(text::hostPath(request.initialDirectory).string()));
  // A pattern such as "*.TXT" is what the filter shows already; only a real name is filled in.
  if (request.fileName.find_first_of("*?") == std::string::npos && !request.fileName.empty()) {
    dialog.selectFile(toQString(request.fileName));
  }
  for (;;) {
    if (watcher) QTimer::singleShot(0, &dialog, [&dialog, &watcher] { watcher(dialog); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      answered = &dialog;
      return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    if (std::optional<std::string> path = windowsPathText(chosen)) {
      const qsizetype filter = filters.indexOf(dialog.selectedNameFilter());
      answered = &dialog;
      return kit::SaveFileChoice{std::move(*path), filter > 0 ? static_cast<std::size_t>(filter) : 0};
    }
    // (The box of the refusal must not take the dialog, which comes back.)
    refuse(chosen);
  }
}

}  // namespace qav94::desktop
