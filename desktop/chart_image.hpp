#pragma once
// A chart's picture for a report: saved as PNG or SVG, or put on the clipboard.

#include <QString>

class QWidget;

namespace qav94::desktop {

// Asks for the file (PNG or SVG; the extension follows the chosen type when none is typed);
// empty when cancelled.
QString askImageFileName(QWidget* parent);

// Writes the widget's picture at its size: SVG for a name ending in ".svg", PNG otherwise.
// False when the file could not be written (an existing file is then left as it was).
bool saveWidgetImage(QWidget& widget, const QString& path);

void copyWidgetImage(QWidget& widget);

}  // namespace qav94::desktop
