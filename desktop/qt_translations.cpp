/*
 * Loads Qt's base translation and registers it with the application, which does not take
 * ownership: the caller must keep the returned translator for as long as it is needed.
 */
#include "desktop/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qav94::desktop {

std::unique_ptr<QTranslator> installQtTranslations() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get())) {
    return nullptr;
  }
  return translator;
}

}  // namespace qav94::desktop
