#include "desktop/chart_image.hpp"

#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace qav94::desktop {
namespace {

const QString kPngFilter = QStringLiteral("Imagem PNG (*.png)");
const QString kSvgFilter = QStringLiteral("Imagem SVG (*.svg)");

QByteArray svgOf(QWidget& widget) {
  QBuffer buffer;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(widget.size());
  generator.setViewBox(widget.rect());
  QPainter painter(&generator);
  widget.render(&painter);
  painter.end();
  return buffer.data();
}

QByteArray pngOf(QWidget& widget) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  widget.grab().save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace

QString askImageFileName(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Salvar imagem"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog adds the extension before it asks about overwriting.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters({kPngFilter, kSvgFilter});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool saveWidgetImage(QWidget& widget, const QString& path) {
  const QByteArray bytes = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? svgOf(widget) : pngOf(widget);
  QSaveFile file(path);
  if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly)) return false;
  return file.write(bytes) == bytes.size() && file.commit();
}

void copyWidgetImage(QWidget& widget) { QGuiApplication::clipboard()->setImage(widget.grab().toImage()); }

}  // namespace qav94::desktop
