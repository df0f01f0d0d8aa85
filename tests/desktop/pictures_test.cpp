/*
 * Draws pictures by id into transparent images in memory and judges them by their pixels, with no
 * window and no stored reference image. Coverage is a count of pixels that have some alpha, and
 * difference is a comparison of whole images. Both rely on each image starting fully transparent.
 */
#include "desktop/pictures.hpp"

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace qav94::desktop {
namespace {

QImage render(const std::string& id, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; without this fill, the alpha counts and image
  // comparisons would read leftovers.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintPicture(painter, image.rect(), id);
  return image;
}

// A pixel with the faintest alpha counts as much as a solid one, so antialiased edges are
// included.
int paintedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return count;
}

const std::vector<std::string> glyphIds{"exit",     "level",       "variables",  "products",   "criteria",
                                        "ordering", "summary",     "result",     "clear",      "sysinfo",
                                        "help",     "arrow-right", "arrow-left", "arrow-down", "ok",
                                        "cancel",   "chart",       "print",      "save"};

TEST(Pictures, EveryGlyphIdHasItsOwnPicture) {
  const QImage placeholder = render("no such picture", {24, 24});
  EXPECT_FALSE(isKnownPicture("no such picture"));
  EXPECT_FALSE(isKnownPicture(""));
  std::vector<QImage> seen;
  for (const std::string& id : glyphIds) {
    EXPECT_TRUE(isKnownPicture(id)) << id;
    const QImage image = render(id, {24, 24});
    // The bound is 24 * 24 / 8 = 72, so a glyph needs at least 73 touched pixels.
    EXPECT_GT(paintedPixels(image), 24 * 24 / 8) << id << " draws almost nothing";
    EXPECT_NE(image, placeholder) << id << " draws the placeholder";
    for (const QImage& other : seen) EXPECT_NE(image, other) << id << " repeats an earlier picture";
    seen.push_back(image);
  }
}

TEST(Pictures, ScenesHaveTheirDesignSizesAndFillThem) {
  struct Case {
    const char* id;
    QSize size;
  };
  for (const Case& c : {Case{"logo", {265, 246}}, Case{"strip", {601, 14}}, Case{"sysinfo-logo", {48, 48}}}) {
    EXPECT_EQ(naturalSize(c.id), c.size) << c.id;
    const QImage image = render(c.id, c.size);
    EXPECT_GT(paintedPixels(image), c.size.width() * c.size.height() / 2) << c.id;
  }
}

TEST(Pictures, PicturesKeepTheirProportionsUnlessStretched) {
  // The strip drawn into a square takes only a band across its middle.
  const QImage square = render("strip", {100, 100});
  // At 100 pixels wide, the 601 by 14 strip is only about 2.3 high, so row 10 stays clear while
  // row 50 is painted.
  EXPECT_EQ(qAlpha(square.pixel(50, 10)), 0);
  EXPECT_GT(qAlpha(square.pixel(50, 50)), 0);
  QImage stretched(100, 100, QImage::Format_ARGB32_Premultiplied);
  stretched.fill(Qt::transparent);
  QPainter painter(&stretched);
  paintPicture(painter, stretched.rect(), "strip", PictureFit::Stretch);
  painter.end();
  EXPECT_GT(qAlpha(stretched.pixel(50, 10)), 0);
}

}  // namespace
}  // namespace qav94::desktop
