#pragma once
// A dBase III/IV table read into memory in one piece. Opening checks the header, the field
// descriptors, the record length, the file size and every record's deletion flag, so a table
// that opens is safe to read anywhere. Records are counted without the deleted ones.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code_page.hpp"

namespace qav94::engine {

enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Float = 'F',
  Date = 'D',
  Logical = 'L',
  Memo = 'M',
};

// Numeric and float fields compare as numbers; every other type as text.
inline bool isNumeric(FieldType type) { return type == FieldType::Numeric || type == FieldType::Float; }

struct Field {
  std::string name;
  FieldType type;
  std::uint8_t length;
  std::uint8_t decimals;
  std::size_t offset;  // within the record; the deletion flag is byte 0
};

class DbfFile {
 public:
  static DbfFile open(const std::filesystem::path& file);
  // The same checks over bytes already in memory; displayName names the table in messages.
  static DbfFile fromBytes(std::string displayName, std::string bytes);

  const std::string& displayName() const { return displayName_; }
  const std::vector<Field>& fields() const { return fields_; }
  // Case-insensitive, as dBase field names are.
  std::optional<std::size_t> findField(std::string_view name) const;

  CodePage codePage() const { return codePage_; }
  const ByteMap& toAnsi() const { return toAnsiMap(codePage_); }

  std::size_t recordLength() const { return recordLength_; }
  // Records that are not deleted; record(i) counts only those.
  std::size_t recordCount() const { return live_.size(); }
  // The raw bytes of a record, deletion flag included.
  std::string_view record(std::size_t index) const;
  std::string_view fieldBytes(std::size_t record, std::size_t field) const;

  // The value as the program reads it (Windows-1252): character fields right-trimmed, numbers in
  // their shortest plain form, dates as their 8 digits, logicals as T or F, memos empty; a blank
  // value is empty text. A value that its type cannot hold is an EngineError.
  std::string fieldText(std::size_t record, std::size_t field) const;

  // Raises the error for a value whose bytes do not fit the field's type.
  [[noreturn]] void throwInvalidValue(std::size_t record, std::size_t field) const;

 private:
  DbfFile() = default;

  std::string displayName_;
  std::string bytes_;
  std::vector<Field> fields_;
  std::vector<std::uint32_t> live_;  // file record numbers of the records not deleted
  std::size_t headerLength_ = 0;
  std::size_t recordLength_ = 0;
  CodePage codePage_ = CodePage::WindowsAnsi;
};

}  // namespace qav94::engine
