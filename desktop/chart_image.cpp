#include "desktop/chart_image.hpp"

#include <cerrno>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include "desktop/qt_text.hpp"
#include "text/encoding.hpp"
#include "text/system_error_text.hpp"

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

// One pixel a point whatever the screen's scale (a grab at 2x is twice as large): the picture a
// report gets is the same on every screen.
QImage imageOf(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

QByteArray pictureOf(QWidget& widget, const QByteArray& format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  imageOf(widget).save(&buffer, format.constData());
  return buffer.data();
}

// The format a file name's extension names, when the chart can be written in it ("svg", or an
// image format Qt writes: "png", "jpg", "bmp", ...); else empty.
QByteArray formatOf(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (suffix == "svg" || QImageWriter::supportedImageFormats().contains(suffix)) return suffix;
  return {};
}

}  // namespace

QString askImageFileName(QWidget* parent, const QString& title) {
  QFileDialog dialog(parent, QStringLiteral("Salvar imagem"));
  // Where the program's other outputs go, not where Qt's last dialog (of any program) was left.
  dialog.setDirectory(QDir::currentPath());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog adds the extension before it asks about overwriting.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters({kPngFilter, kSvgFilter});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    QString path = dialog.selectedFiles().constFirst();
    if (!formatOf(path).isEmpty()) return path;
    // Another extension ("relatorio.2024") gets the chosen type's, as a name without one does;
    // a file of that name is not replaced unasked.
    path += QLatin1Char('.') + dialog.defaultSuffix();
    if (!QFileInfo::exists(path)) return path;
    const auto answer =
        QMessageBox::question(&dialog, title, QStringLiteral("%1 já existe.\nDeseja substituí-lo?").arg(path));
    if (answer == QMessageBox::Yes) return path;
  }
  return {};
}

QString saveWidgetImage(QWidget& widget, const QString& path) {
  const QByteArray format = formatOf(path);
  const QByteArray bytes = format == "svg" ? svgOf(widget) : pictureOf(widget, format.isEmpty() ? "png" : format);
  if (bytes.isEmpty()) return toQString(text::ansi("o formato da imagem não pôde ser gerado"));
  QSaveFile file(path);
  // The cause as the system gave it: Qt's own text is English.
  errno = 0;
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return {};
  return toQString(errno != 0 ? text::systemErrorText(errno) : toAnsi(file.errorString()));
}

void copyWidgetImage(QWidget& widget) { QGuiApplication::clipboard()->setImage(imageOf(widget)); }

}  // namespace qav94::desktop
