/*
 * Gives tests their files: a temporary directory that goes away with its object, whole-file
 * reading and writing, and tables written through DbfWriter. tableBytes makes a table in such a
 * directory and hands back its bytes, which withType and withByte can alter one at a time.
 * writeSurveyTable builds full survey records from a few named values.
 */
#include "tests/support/table_files.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

#include "request/survey_layout.hpp"

namespace qav94::testing {

using engine::DbfWriter;
using engine::FieldSpec;
namespace survey = request::survey;

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qav94-test-XXXXXX").string();
  // mkdtemp replaces the six X in the buffer itself, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Takes the error code form because an exception leaving a destructor would end the program.
  std::filesystem::remove_all(path_, ignored);
}

void writeTable(const std::filesystem::path& file, const std::vector<FieldSpec>& fields, const Rows& rows) {
  DbfWriter writer(file, fields);
  for (const auto& row : rows) writer.addRecord(row);
  writer.finish();
}

std::string tableBytes(const std::vector<FieldSpec>& fields, const Rows& rows) {
  const ScratchDirectory directory;
  writeTable(directory / "t.dbf", fields, rows);
  return readFile(directory / "t.dbf");
}

std::string withType(std::string bytes, std::size_t field, char type) {
  // A DBF file opens with 32 bytes, then 32 for each field with the type letter at offset 11: for
  // field 1 that is 32 + 32 + 11 = 75.
  bytes.at(32 + 32 * field + 11) = type;
  return bytes;
}

std::string withByte(std::string bytes, std::size_t at, unsigned char value) {
  bytes.replace(at, 1, 1, static_cast<char>(value));
  return bytes;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeSurveyTable(const std::filesystem::path& file, const std::vector<SurveyRow>& rows) {
  const std::vector<std::string> names = survey::columnNames();
  DbfWriter writer(file, survey::tableFields());
  for (const SurveyRow& row : rows) {
    // Columns that the row does not name keep the 0.
    std::vector<std::string> values(names.size(), "0");
    values[0] = row.uf;
    values[1] = row.code;
    values[2] = row.name;
    for (const auto& [column, value] : row.measures) {
      std::size_t i = 0;
      while (i < names.size() && names[i] != column) ++i;
      // A misspelt column stops the test instead of leaving a silent 0 in the table.
      if (i == names.size()) throw std::invalid_argument("no survey column " + column);
      values[i] = value;
    }
    writer.addRecord(values);
  }
  writer.finish();
}

}  // namespace qav94::testing
