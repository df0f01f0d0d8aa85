#pragma once
// Writes a dBase III table with character and numeric fields, code page Windows ANSI. Used by the
// sample-data tool and by tests. The table is written to a temporary file beside the target and
// renamed into place by finish(), so a failed write never leaves a half table.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qav94::engine {

struct FieldSpec {
  std::string name;  // up to 10 characters: letters, digits, "_"
  char type;         // 'C' or 'N'
  std::uint8_t length;
  std::uint8_t decimals = 0;
};

class DbfWriter {
 public:
  // The header carries today's date as the date of last update.
  DbfWriter(const std::filesystem::path& file, std::vector<FieldSpec> fields);
  // The header carries lastUpdate (a valid date from 1900 to 2155, what its year byte holds), so
  // that the same records make the same bytes on any day.
  DbfWriter(const std::filesystem::path& file, std::vector<FieldSpec> fields, std::chrono::year_month_day lastUpdate);
  DbfWriter(const DbfWriter&) = delete;
  DbfWriter& operator=(const DbfWriter&) = delete;
  // Finishes the table unless an exception is unwinding the writer's owner: then the temporary
  // file is removed and the target left as it was.
  ~DbfWriter();

  // One value per field, Windows-1252 text. A character value is padded with blanks; a numeric
  // value is a plain number (or empty), written with the field's decimals and right-aligned. A
  // value that does not fit its field is an EngineError.
  void addRecord(const std::vector<std::string>& values);

  // Writes the header with the final record count and the end-of-file byte, then puts the table
  // in place. Further calls do nothing.
  void finish();

 private:
  void writeHeader();
  void discard() noexcept;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::vector<FieldSpec> fields_;
  std::chrono::year_month_day lastUpdate_;
  std::ofstream out_;
  std::size_t recordLength_ = 1;
  std::uint32_t recordCount_ = 0;
  std::string record_;
  int uncaughtAtStart_;
  bool finished_ = false;
};

}  // namespace qav94::engine
