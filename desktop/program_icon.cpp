/*
 * Renders one picture into an icon theme's folder tree, as PNG files at fixed sizes and then as an
 * SVG. Both writers create their folder first and paint through paintIcon, so the formats show the
 * same drawing. The first failure ends the run with a message, and files written before it stay on
 * disk.
 */
#include "desktop/program_icon.hpp"

#include <string_view>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "desktop/pictures.hpp"

namespace qav94::desktop {
namespace {

// The round emblem: square, and clear at 48 pixels.
constexpr std::string_view kPicture = "sysinfo-logo";
constexpr int kSvgSide = 256;

void paintIcon(QPainter& painter, int side) {
  painter.setRenderHint(QPainter::Antialiasing);
  paintPicture(painter, QRect(0, 0, side, side), kPicture);
}

bool writePng(const QString& folder, const QString& name, int side) {
  // Both %2 marks take the side: folder "icons" and side 48 give "icons/48x48/apps".
  const QString sized = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
  if (!QDir().mkpath(sized)) return false;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // QImage leaves its pixels uninitialised, so the background has to be cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintIcon(painter, side);
  // Painting must be finished before the image is saved.
  painter.end();
  return image.save(sized + "/" + name + ".png", "PNG");
}

bool writeSvg(const QString& folder, const QString& name) {
  const QString scalable = folder + "/scalable/apps";
  if (!QDir().mkpath(scalable)) return false;
  QSvgGenerator svg;
  svg.setFileName(scalable + "/" + name + ".svg");
  svg.setSize(QSize(kSvgSide, kSvgSide));
  svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
  svg.setTitle(QStringLiteral("qav94"));
  // The generator's file name and sizes must be set before painting begins. Calling begin
  // explicitly lets a file that cannot be opened be reported as a failure.
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  paintIcon(painter, kSvgSide);
  return painter.end();
}

}  // namespace

std::optional<std::string> writeProgramIcon(const std::filesystem::path& themeFolder, const std::string& name) {
  const QString folder = QString::fromStdString(themeFolder.string());
  const QString iconName = QString::fromStdString(name);
  for (int side : {48, 128, 256}) {
    if (!writePng(folder, iconName, side))
      return "não foi possível gravar o ícone de " + std::to_string(side) + " pontos em " + themeFolder.string();
  }
  if (!writeSvg(folder, iconName)) return "não foi possível gravar o ícone SVG em " + themeFolder.string();
  return std::nullopt;
}

}  // namespace qav94::desktop
