#pragma once
// The thousands separator of the user's number settings, as the report prints it.

#include <QLocale>

namespace qav94::desktop {

// The locale's group separator in Windows-1252 (a narrow no-break space, which the code page
// lacks, as the no-break space). The C and POSIX locales set none of their own (a shell with no
// Portuguese locale installed): there the Brazilian "." the program's texts are written for.
char thousandsSeparatorOf(const QLocale& locale);

}  // namespace qav94::desktop
