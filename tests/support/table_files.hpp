#pragma once
// Scratch folders and small tables for the tests, written by the engine's own writer.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/dbf_writer.hpp"

namespace qav94::testing {

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

using Rows = std::vector<std::vector<std::string>>;

void writeTable(const std::filesystem::path& file, const std::vector<engine::FieldSpec>& fields, const Rows& rows);

// The bytes of a table as the writer makes it.
std::string tableBytes(const std::vector<engine::FieldSpec>& fields, const Rows& rows);

// A table's bytes with field `field` given another type letter: the writer makes only C and N.
std::string withType(std::string bytes, std::size_t field, char type);
std::string withByte(std::string bytes, std::size_t at, unsigned char value);

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

// One row of a survey table: its identification and the measures it sets (column name to
// value); every other measure is 0.
struct SurveyRow {
  std::string uf;
  std::string code;
  std::string name;
  std::map<std::string, std::string> measures;
};

void writeSurveyTable(const std::filesystem::path& file, const std::vector<SurveyRow>& rows);

}  // namespace qav94::testing
