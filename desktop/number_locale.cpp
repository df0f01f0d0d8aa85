/*
 * Reduces a locale's group separator to one Windows-1252 byte, with fixed answers where the locale
 * has none or its character does not fit.
 */
#include "desktop/number_locale.hpp"

#include "desktop/qt_text.hpp"

namespace qav94::desktop {

char thousandsSeparatorOf(const QLocale& locale) {
  if (locale.language() == QLocale::C) return '.';
  const QString separator = locale.groupSeparator();
  if (separator.isEmpty()) return ',';
  const std::optional<std::string> ansi = toAnsiExactly(separator.left(1));
  return ansi && ansi->size() == 1 ? ansi->front() : '\xA0';
}

}  // namespace qav94::desktop
