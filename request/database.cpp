/*
 * Converts the working directory to program text; current_path throws on failure.
 */
#include "request/database.hpp"

#include <filesystem>

namespace qav94::request {

std::string currentDirectory() { return text::programPathText(std::filesystem::current_path()); }

}  // namespace qav94::request
