#pragma once
// A chart's picture for a report: saved as PNG or SVG, or put on the clipboard.

#include <QString>

class QWidget;

namespace qav94::desktop {

// Asks for the file, starting in the current folder (PNG or SVG in the list; a name whose
// extension names no format the picture is written in gets the chosen type's, asking before it
// replaces a file of that name); empty when cancelled. title: the program's, for that question.
QString askImageFileName(QWidget* parent, const QString& title);

// Writes the widget's picture at its size, in the format its extension names (SVG, PNG, JPEG,
// BMP, ... as Qt writes them). Empty when written, else the cause (Windows-1252 made QString);
// an existing file is then left as it was.
QString saveWidgetImage(QWidget& widget, const QString& path);

void copyWidgetImage(QWidget& widget);

}  // namespace qav94::desktop
