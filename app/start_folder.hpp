#pragma once
// Where the program works. Given a folder, there. Otherwise the current directory when it holds
// the two survey tables, else the user's data folder, made on the first start with copies of the
// sample tables (the installed ones are never written).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace qav94::app {

// A folder the program cannot work in; the message is UTF-8.
class StartFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StartPlaces {
  std::optional<std::filesystem::path> given;  // the command line's PASTA
  std::filesystem::path current;               // the current directory
  std::optional<std::string> xdgDataHome;      // $XDG_DATA_HOME
  std::optional<std::string> home;             // $HOME
  std::filesystem::path shareFolder;           // the installed help file and sample tables
};

struct StartFolder {
  std::filesystem::path path;
  bool madeNow = false;  // the user's data folder was made by this start: say so once
};

StartFolder chooseStartFolder(const StartPlaces& places);

// Both survey tables, their names in any case (as the engine finds them).
bool holdsSurveyTables(const std::filesystem::path& folder);

// $XDG_DATA_HOME/qav94 when that is an absolute path, else $HOME/.local/share/qav94.
std::filesystem::path userDataFolder(const std::optional<std::string>& xdgDataHome,
                                     const std::optional<std::string>& home);

// The help file of the start folder when it has one, else the installed one (when present).
std::filesystem::path helpFileFor(const std::filesystem::path& startFolder, const std::filesystem::path& shareFolder);

// The first start's notice, UTF-8.
std::string firstStartNotice(const std::filesystem::path& dataFolder);

}  // namespace qav94::app
