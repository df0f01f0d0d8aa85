#include "desktop/caption_fit.hpp"

namespace qav94::desktop {

QString fittedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  const qsizetype root = caption.indexOf(QLatin1Char('/'));
  const QString head = caption.left(root + 1) + QChar(0x2026);
  const int room = width - metrics.horizontalAdvance(head);
  if (root < 0 || room <= 0) return metrics.elidedText(caption, Qt::ElideMiddle, width);
  // The longest end that fits, from a folder separator when one falls inside it.
  qsizetype start = caption.size();
  while (start > root + 1 && metrics.horizontalAdvance(caption.mid(start - 1)) <= room) --start;
  const qsizetype separator = caption.indexOf(QLatin1Char('/'), start);
  return head + caption.mid(separator >= 0 ? separator : start);
}

}  // namespace qav94::desktop
