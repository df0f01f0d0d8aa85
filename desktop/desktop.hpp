#pragma once
// The Qt application and the platform over it, for main(): made before the kit application and
// the program, destroyed after them, as the platform's windows need.

#include <memory>

#include "kit/platform.hpp"

class QApplication;
class QTranslator;

namespace qav94::desktop {

class DesktopPlatform;

class Desktop {
 public:
  // argc and argv must outlive the desktop (those of main do).
  Desktop(int& argc, char** argv);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  kit::Platform& platform();

 private:
  std::unique_ptr<QApplication> qtApplication_;
  std::unique_ptr<QTranslator> qtTranslations_;  // none when Qt's Portuguese is not installed
  std::unique_ptr<DesktopPlatform> platform_;
};

}  // namespace qav94::desktop
