#pragma once
// Pictures named by id (toolbar glyphs, arrows, button kinds and the result window's chart,
// print and save buttons, the splash logo and strip, the system-information emblem), drawn with
// QPainter rather than loaded from files.

#include <string_view>

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

namespace qav94::desktop {

bool isKnownPicture(std::string_view id);

// The size the picture was designed at; unknown ids have a small square one.
QSize naturalSize(std::string_view id);

enum class PictureFit { KeepProportions, Stretch };

// Draws the picture into area, by default keeping its proportions and centring it. An unknown
// id draws a neutral placeholder frame, so a missing picture shows without breaking the form.
void paintPicture(QPainter& painter, const QRect& area, std::string_view id,
                  PictureFit fit = PictureFit::KeepProportions);

QPixmap picturePixmap(std::string_view id, QSize size);
QIcon pictureIcon(std::string_view id, QSize size);

}  // namespace qav94::desktop
