#pragma once
// Dragging a control onto its form: the drag carries the control's form and name, and the
// form's window that receives the drop looks the control up among its own.

#include <QMimeData>
#include <QString>

class QWidget;

namespace qav94::kit {
class Control;
}

namespace qav94::desktop {

inline const QString controlDragFormat = QStringLiteral("application/x-qav94-control");

// Runs the drag (a nested loop until the drop or the cancel).
void startControlDrag(QWidget& source, const kit::Control& control);

// The dragged control's name when mime holds a drag of a control of the named form.
QString draggedControlName(const QMimeData& mime, const QString& formName);

}  // namespace qav94::desktop
