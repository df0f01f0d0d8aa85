// The program on the Qt desktop: the forms of the program, drawn and run by the desktop
// platform, started in the current directory (where the tables and the help file are found).

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/desktop.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

int main(int argc, char* argv[]) {
  qav94::desktop::Desktop desktop(argc, argv);
  // The program holds paths as Windows-1252 text with backslashes: a directory it could not name
  // that way (a character without a byte, a backslash inside a name) is refused.
  const std::filesystem::path startDirectory = std::filesystem::current_path();
  const std::optional<std::string> startText = qav94::text::exactProgramPathText(startDirectory);
  if (!startText) {
    const std::string message = qav94::text::ansi("O nome do diretório atual tem caracteres que o sistema não aceita");
    std::fprintf(stderr, "qav94: %s: %s\n", qav94::text::toUtf8(message).c_str(), startDirectory.c_str());
    // Started from a launcher there is no terminal to read: say it in a box as well.
    desktop.platform().showMessage(qav94::kit::MessageKind::Error, "qav94",
                                   message + ":\n" + qav94::text::shownPath(startDirectory));
    return 1;
  }
  qav94::kit::Application application(desktop.platform());
  qav94::program::Program program(application, *startText);
  return application.run();
}
