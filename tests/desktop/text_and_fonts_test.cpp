/*
 * Checks the small conversions between the program's old conventions and Qt: text in its code
 * page, the thousands separator, paths with backslashes and font names. The tests share no state
 * and call the functions directly, mostly over tables of cases. Where a conversion could lose
 * something, they pin down whether it substitutes or returns no value.
 */
#include <QFontInfo>
#include <gtest/gtest.h>

#include "desktop/font_mapping.hpp"
#include "desktop/number_locale.hpp"
#include "desktop/qt_text.hpp"
#include "desktop/windows_path.hpp"
#include "text/encoding.hpp"

namespace qav94::desktop {
namespace {

using text::ansi;

TEST(QtText, ProgramTextCrossesToQtAndBackByCharacter) {
  const std::string line = ansi("MAMÃO(2) - PREÇO €");
  const QString shown = toQString(line);
  EXPECT_EQ(shown, QString::fromUtf8("MAMÃO(2) - PREÇO €"));
  // One byte for each character on the program's side and one UTF-16 unit on Qt's: 18 of each
  // here, though the same text takes 22 bytes in UTF-8. Positions in a line therefore agree on
  // both sides.
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(line.size()));
  EXPECT_EQ(toAnsi(shown), line);
  // A character the code page lacks cannot come back as itself.
  EXPECT_EQ(toAnsi(QString::fromUtf8("Łódź")), ansi("?ód?"));
  // The exact form refuses the whole text where toAnsi puts question marks, for callers that must
  // not end up with a different name.
  EXPECT_FALSE(toAnsiExactly(QString::fromUtf8("Łódź")).has_value());
  EXPECT_EQ(toAnsiExactly(shown), line);
}

// The result is a single char, so a locale's separator has to be brought into one byte of the code
// page.
TEST(NumberLocale, TheThousandsSeparatorIsTheLocalesAndTheBrazilianOneForC) {
  struct Case {
    QLocale locale;
    char separator;
  };
  const Case cases[] = {
      {QLocale::c(), '.'},  // no locale set or installed: the program's own
      {QLocale(QStringLiteral("C")), '.'},
      {QLocale(QStringLiteral("POSIX")), '.'},
      {QLocale(QLocale::Portuguese, QLocale::Brazil), '.'},
      {QLocale(QLocale::English, QLocale::UnitedStates), ','},
      {QLocale(QLocale::German, QLocale::Switzerland), '\x92'},  // the right quotation mark
      {QLocale(QLocale::French, QLocale::France), '\xA0'},       // a narrow no-break space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thousandsSeparatorOf(c.locale), c.separator) << c.locale.name().toStdString();
  }
}

TEST(ProgramPath, HostPathsBecomeBackslashedProgramText) {
  struct Case {
    const char* hostUtf8;
    std::optional<std::string> expected;
  };
  // Accents the code page has, as in "joão", pass through, and dots in folder names are left
  // alone. A path that could not be turned back into the same file gives no value.
  const Case cases[] = {
      {"/home/ana/dados.v2/saida.TXT", ansi("\\home\\ana\\dados.v2\\saida.TXT")},
      {"/home/joão/consulta", ansi("\\home\\joão\\consulta")},
      {"/tmp/日本/a.txt", std::nullopt},  // would name another file
      {"/tmp/a\\b.txt", std::nullopt},    // a backslash inside a name would split it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowsPathText(QString::fromUtf8(c.hostUtf8)), c.expected) << c.hostUtf8;
  }
}

TEST(FontMapping, OldFaceNamesBecomeInstalledFamiliesAtTheirPixelSizes) {
  struct Case {
    const char* oldName;
    const char* family;
  };
  // Several old faces share one family, and the lower-case "courier new" shows that case does not
  // matter.
  const Case cases[] = {
      {"Courier New", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
      {"System", "Liberation Sans"},      {"MS Sans Serif", "Liberation Sans"},    {"MS Serif", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
  };
  for (const Case& c : cases) {
    const QFont font = qtFont({c.oldName, 11, false});
    EXPECT_EQ(familyFor(c.oldName), QString::fromLatin1(c.family)) << c.oldName;
    // The family must really be installed, or the stand-in silently becomes something else.
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << c.oldName;
    // The size is in pixels, not points, so text keeps its size whatever the screen's resolution.
    EXPECT_EQ(font.pixelSize(), 11) << c.oldName;
  }
}

// "System" is heavy even when bold is not asked for, so it starts at DemiBold and still has Bold
// above it; the other face goes from Normal to Bold.
TEST(FontMapping, WeightFollowsBoldAndTheHeavySystemFace) {
  EXPECT_EQ(qtFont({"Times New Roman", 13, true}).weight(), QFont::Bold);
  EXPECT_EQ(qtFont({"Times New Roman", 13, false}).weight(), QFont::Normal);
  EXPECT_EQ(qtFont({"System", 13, false}).weight(), QFont::DemiBold);
  EXPECT_EQ(qtFont({"System", 13, true}).weight(), QFont::Bold);
}

TEST(FontMapping, AnUnknownFaceFallsBackToAnInstalledSans) {
  const QFont font = qtFont({"Wingdings Ultra", 12, false});
  // The font keeps the name asked for, while QFontInfo tells which family Qt really found for it.
  EXPECT_EQ(font.family(), QStringLiteral("Wingdings Ultra"));
  EXPECT_FALSE(QFontInfo(font).family().isEmpty());
  EXPECT_EQ(font.pixelSize(), 12);
}

}  // namespace
}  // namespace qav94::desktop
