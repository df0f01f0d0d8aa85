// The program on the Qt desktop: the forms of the program, drawn and run by the desktop
// platform, started in the current directory (where the tables and the help file are found).

#include "desktop/desktop_platform.hpp"
#include "desktop/qt_text.hpp"
#include "kit/application.hpp"
#include "kit/host_path.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  // The program holds paths as Windows-1252 text: a directory it could not name is refused.
  if (!qav94::desktop::toAnsiExactly(QDir::currentPath())) {
    const std::string message =
        qav94::text::toUtf8(qav94::text::ansi("o nome do diretório atual tem caracteres que o sistema não aceita"));
    std::fprintf(stderr, "qav94: %s: %s\n", message.c_str(), QDir::currentPath().toUtf8().constData());
    return 1;
  }
  qav94::desktop::DesktopPlatform platform;
  qav94::kit::Application application(platform);
  qav94::program::Program program(application, qav94::kit::programPathText(std::filesystem::current_path()));
  return application.run();
}
