// The program on the Qt desktop: the forms of the program, drawn and run by the desktop
// platform, started in the folder the command line or the folder rules choose (where the tables
// are found; the help file is there or installed).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.hpp"
#include "app/share_folder.hpp"
#include "app/start_folder.hpp"
#include "desktop/desktop.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"
#include "text/system_error_text.hpp"

namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Started from a launcher there is no terminal to read: a refusal is said in a box as well.
int refuse(qav94::kit::Platform& platform, const std::string& utf8Message) {
  std::fprintf(stderr, "qav94: %s\n", utf8Message.c_str());
  platform.showMessage(qav94::kit::MessageKind::Error, "qav94", qav94::text::fromUtf8(utf8Message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  using qav94::app::CommandLine;
  const CommandLine commandLine = qav94::app::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      std::fputs(qav94::app::usageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(qav94::app::versionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Refuse:
      std::fprintf(stderr, "qav94: %s\n%s", commandLine.refusal.c_str(), qav94::app::usageText().c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  // Qt sees no argument of ours: a folder named like one of its options stays a folder.
  int qtArgc = 1;
  qav94::desktop::Desktop desktop(qtArgc, argv);
  qav94::kit::Platform& platform = desktop.platform();

  const std::filesystem::path shareFolder = qav94::app::installedShareFolder();
  qav94::app::StartFolder start;
  try {
    std::error_code error;
    start = qav94::app::chooseStartFolder({commandLine.folder, std::filesystem::current_path(error),
                                           environment("XDG_DATA_HOME"), environment("HOME"), shareFolder});
    std::filesystem::current_path(start.path, error);
    if (error)
      return refuse(platform, "não foi possível entrar na pasta \"" + start.path.string() +
                                  "\": " + qav94::text::toUtf8(qav94::text::systemErrorText(error)));
  } catch (const qav94::app::StartFolderError& failure) {
    return refuse(platform, failure.what());
  }
  // The program holds paths as Windows-1252 text with backslashes: a directory it could not name
  // that way (a character without a byte, a backslash inside a name) is refused.
  const std::optional<std::string> startText = qav94::text::exactProgramPathText(start.path);
  if (!startText)
    return refuse(platform,
                  "O nome do diretório atual tem caracteres que o sistema não aceita: " + start.path.string());
  if (start.madeNow)
    platform.showMessage(qav94::kit::MessageKind::Information, "qav94",
                         qav94::text::fromUtf8(qav94::app::firstStartNotice(start.path)));

  qav94::kit::Application application(platform);
  qav94::program::Program program(application, *startText);
  // The start folder's own help file first, as always; without one, the installed one.
  application.setHelpFile(qav94::text::programPathText(qav94::app::helpFileFor(start.path, shareFolder)));
  return application.run();
}
