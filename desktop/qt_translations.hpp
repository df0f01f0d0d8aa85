#pragma once
// Qt's own texts (the standard dialogs' buttons and labels) in Brazilian Portuguese, the
// program's language, whatever the user's locale.

#include <memory>

class QTranslator;

namespace qav94::desktop {

// Installs Qt's Brazilian Portuguese translation in the running application and returns it
// (removed again when destroyed); none when it is not installed, and Qt stays in English.
std::unique_ptr<QTranslator> installQtTranslations();

}  // namespace qav94::desktop
