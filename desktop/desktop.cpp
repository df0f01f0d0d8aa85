/*
 * Starts Qt, its translations and the platform in that order, and takes them down in reverse.
 */
#include "desktop/desktop.hpp"

#include <QApplication>
#include <QTranslator>

#include "desktop/desktop_platform.hpp"
#include "desktop/qt_translations.hpp"

namespace qav94::desktop {

Desktop::Desktop(int& argc, char** argv)
    : qtApplication_(std::make_unique<QApplication>(argc, argv)),
      qtTranslations_(installQtTranslations()),
      platform_(std::make_unique<DesktopPlatform>()) {}

// Defined here, where the types the unique_ptrs delete are complete.
Desktop::~Desktop() = default;

kit::Platform& Desktop::platform() { return *platform_; }

}  // namespace qav94::desktop
