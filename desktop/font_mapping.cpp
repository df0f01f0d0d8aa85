/*
 * Turns an old font name into a font to draw with, by way of a small table searched without regard
 * to case. The screen font is built whole here, while the family alone can be asked for
 * separately.
 */
#include "desktop/font_mapping.hpp"

#include <array>

#include <QStringList>

#include "desktop/qt_text.hpp"

namespace qav94::desktop {
namespace {

struct FontStandIn {
  std::string_view oldName;
  const char* family;
  QFont::StyleHint hint;
  // The old "System" face was a heavy sans; its stand-in keeps that look.
  bool heavy;
};

constexpr std::array<FontStandIn, 6> standIns{{
    {"Courier New", "Liberation Mono", QFont::Monospace, false},
    {"Times New Roman", "Liberation Serif", QFont::Serif, false},
    {"Arial", "Liberation Sans", QFont::SansSerif, false},
    {"System", "Liberation Sans", QFont::SansSerif, true},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif, false},
    {"MS Serif", "Liberation Serif", QFont::Serif, false},
}};

const FontStandIn* standInFor(std::string_view oldName) {
  for (const FontStandIn& standIn : standIns) {
    if (QString::fromLatin1(standIn.oldName).compare(toQString(oldName), Qt::CaseInsensitive) == 0) {
      return &standIn;
    }
  }
  return nullptr;
}

}  // namespace

QString familyFor(std::string_view oldName) {
  const FontStandIn* standIn = standInFor(oldName);
  return standIn ? QString::fromLatin1(standIn->family) : toQString(oldName);
}

QFont qtFont(const kit::Font& font) {
  const FontStandIn* standIn = standInFor(font.name);
  QFont result;
  // The second family catches a name that is not installed: an unknown "Foo" gives Foo, then
  // Liberation Sans.
  result.setFamilies(QStringList{familyFor(font.name), QStringLiteral("Liberation Sans")});
  result.setStyleHint(standIn ? standIn->hint : QFont::SansSerif);
  // A size of zero or less becomes 13 pixels, since Qt takes only positive pixel sizes.
  result.setPixelSize(font.sizePx > 0 ? font.sizePx : 13);
  // Bold is asked first, so a bold "System" is Bold and a plain one DemiBold.
  if (font.bold) {
    result.setWeight(QFont::Bold);
  } else if (standIn && standIn->heavy) {
    result.setWeight(QFont::DemiBold);
  }
  return result;
}

}  // namespace qav94::desktop
