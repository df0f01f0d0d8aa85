#pragma once
// A caption wider than its control is cut so that its end stays readable: in a caption holding a
// path, the folders go first ("Arquivo:  /…/dados.TXT Gravado"), so the file name is seen.

#include <QFontMetrics>
#include <QString>

namespace qav94::desktop {

QString fittedCaption(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace qav94::desktop
