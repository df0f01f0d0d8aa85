/*
 * Settles which folder the program starts in and, where the user's data folder does not exist yet,
 * fills one from the sample tables. The choice falls through in order: a given folder, the current
 * one, the data folder; a step that cannot go on throws StartFolderError with a message ready to
 * show. File system calls take an error code instead of throwing, so a folder that cannot be read
 * counts as one without the tables.
 */
#include "app/start_folder.hpp"

#include <array>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "text/encoding.hpp"
#include "text/system_error_text.hpp"

namespace qav94::app {

namespace fs = std::filesystem;

namespace {

// The system's cause, in Portuguese (UTF-8, as this file's messages are).
std::string causeOf(const std::error_code& error) { return text::toUtf8(text::systemErrorText(error)); }

// Kept in capitals because findAnyCase raises only the directory entry's name before comparing; a
// lower-case letter here would match nothing.
constexpr std::array<std::string_view, 2> kSurveyTables = {"QAV941.DBF", "QAV942.DBF"};
constexpr std::string_view kHelpFile = "QAV.HLP";

// Only a to z change, whatever the locale, so the bytes of accented UTF-8 letters stay as they
// are.
std::string upperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The file in folder whose name is `name` in any case, or an empty path.
fs::path findAnyCase(const fs::path& folder, std::string_view name) {
  // A directory bearing the name is passed over. If two files differ only in case, the first one
  // the iteration meets is taken, and that order is unspecified.
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (upperAscii(it->path().filename().string()) == name && it->is_regular_file(error)) return it->path();
  }
  return {};
}

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Made beside its final place and renamed into it, so a start cut short leaves no folder without
// tables that later starts would take as made.
void makeDataFolder(const fs::path& folder, const fs::path& shareFolder) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (error)
    throw StartFolderError("não foi possível criar a pasta " + quoted(folder.parent_path()) + ": " + causeOf(error));
  // The process id keeps two simultaneous starts apart: process 4711 builds in qav94.novo-4711.
  // Sharing the parent folder lets the final rename work without copying.
  const fs::path building = folder.parent_path() / (folder.filename().string() + ".novo-" + std::to_string(getpid()));
  // Remains of an earlier process with the same id would make create_directory return false and
  // refuse the start.
  fs::remove_all(building, error);
  if (!fs::create_directory(building, error) || error)
    throw StartFolderError("não foi possível criar a pasta " + quoted(folder) + ": " + causeOf(error));
  for (std::string_view table : kSurveyTables) {
    const fs::path sample = findAnyCase(shareFolder, table);
    // The copy gets the capital name from kSurveyTables, however the sample's own name is written.
    if (sample.empty() || !fs::copy_file(sample, building / table, error) || error) {
      fs::remove_all(building, error);
      throw StartFolderError("não foi possível copiar a tabela de exemplo " + std::string(table) + " de " +
                             quoted(shareFolder) + " para " + quoted(folder));
    }
  }
  fs::rename(building, folder, error);
  // Another start may have made it meanwhile: that one is taken.
  if (error) fs::remove_all(building, error);
}

}  // namespace

bool holdsSurveyTables(const fs::path& folder) {
  for (std::string_view table : kSurveyTables)
    if (findAnyCase(folder, table).empty()) return false;
  return true;
}

fs::path userDataFolder(const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home) {
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  if (xdgDataHome && !xdgDataHome->empty() && fs::path(*xdgDataHome).is_absolute())
    return fs::path(*xdgDataHome) / "qav94";
  // An empty HOME counts as missing: joined to the rest it would give .local/share/qav94, relative
  // to the current directory.
  if (!home || home->empty()) throw StartFolderError("nem XDG_DATA_HOME nem HOME indicam uma pasta para os dados");
  return fs::path(*home) / ".local" / "share" / "qav94";
}

StartFolder chooseStartFolder(const StartPlaces& places) {
  std::error_code error;
  if (places.given) {
    // Joining handles both kinds of path: from /home/a, "dados" gives /home/a/dados, while
    // "/dados" replaces the left side and stays /dados.
    const fs::path folder = places.current / *places.given;
    if (!fs::is_directory(folder, error)) throw StartFolderError("a pasta " + quoted(*places.given) + " não existe");
    // Links and ".." are resolved here; if that fails, the joined path serves. The tables are not
    // looked for in a given folder.
    const fs::path resolved = fs::canonical(folder, error);
    return {error ? folder : resolved, false};
  }
  if (holdsSurveyTables(places.current)) return {places.current, false};
  const fs::path folder = userDataFolder(places.xdgDataHome, places.home);
  // An existing data folder is taken as it stands, so tables the user put there are not replaced
  // by samples.
  if (fs::is_directory(folder, error)) return {folder, false};
  if (fs::exists(folder, error)) throw StartFolderError(quoted(folder) + " existe e não é uma pasta");
  makeDataFolder(folder, places.shareFolder);
  return {folder, true};
}

fs::path helpFileFor(const fs::path& startFolder, const fs::path& shareFolder) {
  // Unlike the tables, the help file is looked up under this exact spelling.
  const fs::path own = startFolder / kHelpFile;
  std::error_code error;
  if (fs::exists(own, error)) return own;
  const fs::path installed = shareFolder / kHelpFile;
  // With neither file present the answer is still the start folder's path, so callers must not
  // take the result as proof that the file exists.
  return fs::exists(installed, error) ? installed : own;
}

std::string firstStartNotice(const fs::path& dataFolder) {
  return "Esta é a primeira vez que o qav94 é iniciado sem as tabelas da pesquisa na pasta atual.\n\n"
         "Foi criada a pasta\n" +
         dataFolder.string() +
         "\ncom cópias das tabelas de exemplo QAV941.DBF e QAV942.DBF, com os municípios do Acre. Os números "
         "dessas tabelas são sintéticos (inventados para experimentar o programa) e não são resultados da "
         "pesquisa.\n\n"
         "Para usar as suas tabelas, copie QAV941.DBF e QAV942.DBF para essa pasta, ou inicie o programa com "
         "\"qav94 PASTA\", indicando a pasta onde elas estão.";
}

}  // namespace qav94::app
