// The program on the Qt desktop: the forms of the program, drawn and run by the desktop
// platform, started in the current directory (where the tables and the help file are found).

#include "desktop/desktop_platform.hpp"
#include "desktop/program_path.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  const std::optional<std::string> startDirectory = qav94::desktop::programPathText(QDir::currentPath());
  if (!startDirectory) {
    const std::string message =
        qav94::text::toUtf8(qav94::text::ansi("o nome do diretório atual tem caracteres que o sistema não aceita"));
    std::fprintf(stderr, "qav94: %s: %s\n", message.c_str(), QDir::currentPath().toUtf8().constData());
    return 1;
  }
  qav94::desktop::DesktopPlatform platform;
  qav94::kit::Application application(platform);
  qav94::program::Program program(application, *startDirectory);
  return application.run();
}
