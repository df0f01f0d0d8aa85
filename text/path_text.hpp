#pragma once
// The program holds paths the old way, as Windows-1252 text with backslashes
// (DirInicial + "\QAV.HLP", the file name after the last "\"). These are the only conversions
// between such a text and a path of this file system, for the kit and the engine alike.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qav94::text {

// Backslashes become '/', the text becomes UTF-8.
std::filesystem::path hostPath(std::string_view programText);

// The reverse, for a path that goes into program text (the start directory, a chosen file):
// Windows-1252 with backslashes.
std::string programPathText(const std::filesystem::path& path);

// As programPathText, or nothing when the text would not name the path again: a character
// Windows-1252 cannot hold, or a backslash inside a name.
std::optional<std::string> exactProgramPathText(const std::filesystem::path& path);

// A path as the user's system writes it ("/home/ana/dados.TXT"), in Windows-1252, for the
// screen and messages. Program text goes through hostPath first.
std::string shownPath(const std::filesystem::path& path);

}  // namespace qav94::text
