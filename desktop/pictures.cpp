/*
 * Finds a picture by id in a fixed table and runs its drawing function under a transform that maps
 * design coordinates to the requested area. Size queries, direct painting, pixmaps and icons share
 * the same lookup, so an unknown id behaves alike in each of them. Pixmaps are painted through
 * paintPicture, and icons are built from pixmaps.
 */
#include "desktop/pictures.hpp"

#include <algorithm>
#include <array>

#include <QPainter>

#include "desktop/picture_drawings.hpp"

namespace qav94::desktop {
namespace {

struct Picture {
  std::string_view id;
  QSize designSize;
  void (*draw)(QPainter&);
};

// Must stay above the table, whose entries copy it during initialisation.
const QSize glyph{24, 24};

// The placeholder with the empty id must stay last, because pictureFor falls back to the final
// entry.
const std::array<Picture, 23> pictures{{
    {"exit", glyph, drawings::exit},
    {"level", glyph, drawings::level},
    {"variables", glyph, drawings::variables},
    {"products", glyph, drawings::products},
    {"criteria", glyph, drawings::criteria},
    {"ordering", glyph, drawings::ordering},
    {"summary", glyph, drawings::summary},
    {"result", glyph, drawings::result},
    {"clear", glyph, drawings::clear},
    {"sysinfo", glyph, drawings::sysinfo},
    {"help", glyph, drawings::help},
    {"arrow-right", glyph, drawings::arrowRight},
    {"arrow-left", glyph, drawings::arrowLeft},
    {"arrow-down", glyph, drawings::arrowDown},
    {"chart", glyph, drawings::chart},
    {"print", glyph, drawings::print},
    {"save", glyph, drawings::save},
    {"ok", glyph, drawings::ok},
    {"cancel", glyph, drawings::cancel},
    {"logo", {265, 246}, drawings::logo},
    {"strip", {601, 14}, drawings::strip},
    {"sysinfo-logo", {48, 48}, drawings::sysinfoLogo},
    {"", glyph, drawings::placeholder},
}};

const Picture& pictureFor(std::string_view id) {
  for (const Picture& picture : pictures) {
    if (picture.id == id) return picture;
  }
  return pictures.back();
}

}  // namespace

// An unknown id resolves to the placeholder, whose own id is empty, so an empty result means no
// match.
bool isKnownPicture(std::string_view id) { return !id.empty() && !pictureFor(id).id.empty(); }

QSize naturalSize(std::string_view id) { return pictureFor(id).designSize; }

void paintPicture(QPainter& painter, const QRect& area, std::string_view id, PictureFit fit) {
  const Picture& picture = pictureFor(id);
  if (area.isEmpty()) return;
  const QSizeF design(picture.designSize);
  double scaleX = area.width() / design.width();
  double scaleY = area.height() / design.height();
  // The smaller scale makes the whole picture fit. A 24 x 24 glyph in a 48 x 24 area has scales 2
  // and 1, takes 1, and is moved 12 to the right by the centring below.
  if (fit == PictureFit::KeepProportions) scaleX = scaleY = std::min(scaleX, scaleY);
  // Keeps the transform and render hint from leaking into the caller's later drawing.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(area.x() + (area.width() - design.width() * scaleX) / 2.0,
                    area.y() + (area.height() - design.height() * scaleY) / 2.0);
  painter.scale(scaleX, scaleY);
  picture.draw(painter);
  painter.restore();
}

QPixmap picturePixmap(std::string_view id, QSize size) {
  QPixmap pixmap(size);
  // A new pixmap's content is undefined, and the drawing need not cover all of it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintPicture(painter, QRect(QPoint(0, 0), size), id);
  return pixmap;
}

QIcon pictureIcon(std::string_view id, QSize size) {
  QIcon icon;
  icon.addPixmap(picturePixmap(id, size));
  // The doubled pixmap gives QIcon a sharper source when more pixels are asked for, as on
  // high-density screens.
  icon.addPixmap(picturePixmap(id, size * 2));
  return icon;
}

}  // namespace qav94::desktop
