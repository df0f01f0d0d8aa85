/*
 * Converts in both directions by way of UTF-8, and detects loss by converting the result back and
 * comparing.
 */
#include "desktop/qt_text.hpp"

#include "text/encoding.hpp"

namespace qav94::desktop {

QString toQString(std::string_view ansi) {
  const std::string utf8 = text::toUtf8(ansi);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toAnsi(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return text::fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::optional<std::string> toAnsiExactly(const QString& text) {
  std::string ansi = toAnsi(text);
  // A replaced character comes back as "?" and differs, while a genuine "?" still matches.
  if (toQString(ansi) != text) return std::nullopt;
  return ansi;
}

}  // namespace qav94::desktop
