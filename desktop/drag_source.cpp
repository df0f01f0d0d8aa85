/*
 * Packs a dragged control into the drag's data as its form's name, a line break and its own name,
 * and unpacks it for the form named there.
 */
#include "desktop/drag_source.hpp"

#include <QDrag>
#include <QWidget>

#include "desktop/qt_text.hpp"
#include "kit/control.hpp"
#include "kit/form.hpp"

namespace qav94::desktop {

void startControlDrag(QWidget& source, const kit::Control& control) {
  auto* mime = new QMimeData;
  const QString data = toQString(control.owner().name()) + QLatin1Char('\n') + toQString(control.name());
  mime->setData(controlDragFormat, data.toUtf8());
  auto* drag = new QDrag(&source);
  drag->setMimeData(mime);
  drag->setPixmap(source.grab());
  drag->exec(Qt::MoveAction);
}

QString draggedControlName(const QMimeData& mime, const QString& formName) {
  if (!mime.hasFormat(controlDragFormat)) return {};
  const QStringList parts = QString::fromUtf8(mime.data(controlDragFormat)).split(QLatin1Char('\n'));
  // Data without exactly two parts, or from another form, gives an empty name, which means no
  // control to drop.
  if (parts.size() != 2 || parts[0] != formName) return {};
  return parts[1];
}

}  // namespace qav94::desktop
